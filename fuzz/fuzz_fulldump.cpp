// The full-dump reader on any bytes (an all-data or recall reply without its
// first two bytes). A whole dump read and packed again gives its bytes back;
// the reader changes no field outside the dump, and a short input nothing.
#include "fuzzcheck.h"
#include "imagefields.h"

#include "share/alldata.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ImageFields dumpFields = ImageFields::fullDump();
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    ImageFields::fill(int(size));
    const QByteArray before = ImageFields::snapshot();

    QByteArray rest = input;
    AllData::unpackFullDump(rest);
    const QByteArray after = ImageFields::snapshot();

    if (input.size() < AllData::FullDumpSize) {
        fuzzCheck(after == before && rest == input, "a short dump changes nothing");
        return 0;
    }
    fuzzCheck(rest == input.mid(AllData::FullDumpSize), "the reader leaves what follows the dump");
    fuzzCheck(dumpFields.sameOutside(before, after), "the reader changes only the dump's fields");
    fuzzCheck(AllData::packFullDump() == input.left(AllData::FullDumpSize), "a dump read and packed is the same");
    return 0;
}
