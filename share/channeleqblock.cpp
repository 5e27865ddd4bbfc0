/*
 * Reads and packs a module's EQ block through one shared walk over the image: walkBlock picks the
 * fields, and the FieldWalker, built on a reply or on an output array, fills or appends them, so
 * read and pack keep one field order.
 */
#include "share/channeleqblock.h"

#include "share/alldata.h"
#include "share/debugline.h"
#include "share/fieldwalker.h"
#include "share/protocol.h"

namespace {

bool sendsEqBlock(int module)
{
    return module >= MusicModule && module <= MainOutModule && module != SystemModule;
}

void walkBlock(FieldWalker &walk, int module)
{
    ParamBlock &p = AllData::param;
    if (module == EffectModule) {
        walk.effectGroupRuns(p.channel[ParamBlock::EffectRecord], p.channel[ParamBlock::ReverbRecord]);
        return;
    }
    // Other modules map to record module - 1, so each module number sits one above its record
    // index.
    ChannelRecord &rec = p.channel[module - 1];
    // A band count from outside the EQ arrays is held to them.
    const int n = qMin(rec.bandCount, qint32(ChannelRecord::MaxBands));
    // A band count of zero or below walks nothing: read copies no bytes and pack returns an empty
    // block.
    if (n >= 1)
        walk.eqRuns(rec, n);
}

} // namespace

bool ChannelEqBlock::read(const QByteArray &block, int module)
{
    if (!sendsEqBlock(module))
        return false;
    DEBUG_LINE << "测试数据" << block.toHex() << module;
    FieldWalker walk(block);
    walkBlock(walk, module);
    return true;
}

QByteArray ChannelEqBlock::pack(int module)
{
    QByteArray block;
    if (!sendsEqBlock(module))
        return block;
    FieldWalker walk(&block);
    walkBlock(walk, module);
    return block;
}
