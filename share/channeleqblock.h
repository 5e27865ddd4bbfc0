#pragma once

#include <QByteArray>

// The channel EQ block a unit sends in answer to an EQ reset: the type,
// gain, Q and frequency runs of a module's bands in use (its record's
// `bandCount`), or, for the effect module, of its echo and reverb groups.
// Reads and writes the parameter image; GUI thread only.
class ChannelEqBlock
{
public:
    ChannelEqBlock() = delete;

    // Copies the block (the reply payload after the module byte and the 0x10
    // tag) into the module's EQ entries; bytes missing at its end read as 0
    // and whatever follows the runs is ignored. False, and nothing copied,
    // for a module that sends no EQ block.
    static bool read(const QByteArray &block, int module);

    // The block as the unit would send it for the image as it stands; empty
    // for a module that sends none.
    static QByteArray pack(int module);
};
