// The mode-file check and load on any file contents. A file of any size but
// one dump's is refused and changes nothing; a dump-sized one changes only
// the dump's fields, and the input levels and the current mode keep their
// values. Where each field of the file lands is the full-dump test's to pin
// down, against the layout written out field by field.
#include "fuzzcheck.h"
#include "imagefields.h"

#include "share/alldata.h"

#include <cstddef>
#include <cstdint>

namespace {

ImageFields keptFields()
{
    ImageFields kept;
    for (int r = 0; r < 3; ++r) {
        const ChannelRecord &rec = AllData::param.channel[r];
        kept.add(rec.volume);
        kept.add(rec.maxVolume);
        kept.add(rec.powerOnVolume);
    }
    kept.add(AllData::param.currentMode);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ImageFields dumpFields = ImageFields::fullDump();
    static const ImageFields kept = keptFields();
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    ImageFields::fill(int(size) * 3 + (size ? data[0] : 0));
    const QByteArray before = ImageFields::snapshot();

    const bool loaded = AllData::loadModeFile(file, AllData::packSystemVolumes());
    const QByteArray after = ImageFields::snapshot();
    fuzzCheck(loaded == (file.size() == AllData::FullDumpSize), "only a file of one dump's size loads");
    if (!loaded) {
        fuzzCheck(after == before, "a refused file changes nothing");
        return 0;
    }
    fuzzCheck(kept.sameInside(before, after), "a load keeps the input levels and the current mode");
    fuzzCheck(dumpFields.sameOutside(before, after), "a load changes only the dump's fields");
    return 0;
}
