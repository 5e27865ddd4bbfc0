// The channel EQ-block reader on any module, band count and block. It changes
// nothing but the EQ entries of the bands in use of that module's record (both
// effect groups for the effect module), refuses a module without a block, and
// packing the block again gives the bytes it read, missing ones as zeros.
#include "fuzzcheck.h"
#include "imagefields.h"

#include "share/alldata.h"
#include "share/channeleqblock.h"
#include "share/protocol.h"

#include <QHash>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int GroupBands = 3;

// What a block of the module may write and how long it is, from the band
// counts as the image holds them; independent of the reader under test.
struct Expected
{
    bool sendsBlock = false;
    int blockSize = 0;
    ImageFields owned;
};

Expected expectedFor(int module)
{
    Expected e;
    e.sendsBlock = module >= MusicModule && module <= MainOutModule && module != SystemModule;
    if (!e.sendsBlock)
        return e;
    if (module == EffectModule) {
        e.owned.addBands(AllData::param.channel[ParamBlock::EffectRecord], GroupBands);
        e.owned.addBands(AllData::param.channel[ParamBlock::ReverbRecord], GroupBands);
        e.blockSize = 10 * GroupBands;
        return e;
    }
    const ChannelRecord &rec = AllData::param.channel[module - 1];
    const int bands = qBound(0, rec.bandCount, ChannelRecord::MaxBands);
    e.owned.addBands(rec, bands);
    e.blockSize = 5 * bands;
    return e;
}

} // namespace

// Input: module byte, band count byte (signed), then the block.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int module = data[0];
    const QByteArray block(reinterpret_cast<const char *>(data) + 2, int(size) - 2);
    ImageFields::fill(int(size));
    if (module >= 1 && module <= ParamBlock::ChannelCount)
        AllData::param.channel[module - 1].bandCount = qint8(data[1]);
    const QByteArray before = ImageFields::snapshot();
    // One expectation per module and band count, built once.
    static QHash<int, Expected> cache;
    const int key = module * 256 + data[1];
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.insert(key, expectedFor(module));
    const Expected &expected = *found;

    const bool read = ChannelEqBlock::read(block, module);
    fuzzCheck(expected.owned.sameOutside(before, ImageFields::snapshot()),
        "the reader changes only the module's EQ entries in use");
    fuzzCheck(read == expected.sendsBlock, "the reader takes exactly the modules that send a block");
    if (!read)
        return 0;
    QByteArray packed = block.left(expected.blockSize);
    packed.append(QByteArray(expected.blockSize - packed.size(), '\0'));
    fuzzCheck(ChannelEqBlock::pack(module) == packed, "a block read and packed is the same");
    return 0;
}
