/*
 * Marks which bytes of the global parameter image a reader may change, and compares raw snapshots
 * of that image on those bytes or off them. A set starts with no byte owned, and add and addBands
 * mark fields by their offset from AllData::param, so every field handed in must lie inside that
 * image. A test fills the image with fill, takes snapshot before and after the call under test,
 * and then asks sameOutside or sameInside of a set it built itself.
 */
#include "imagefields.h"

#include "share/alldata.h"

#include <algorithm>

ImageFields::ImageFields()
    : m_owned(sizeof(ParamBlock), false)
{
}

void ImageFields::mark(const void *field, int size)
{
    // A field's offset is its address minus the image's, and that offset indexes m_owned directly.
    const auto *base = reinterpret_cast<const char *>(&AllData::param);
    const int at = int(static_cast<const char *>(field) - base);
    std::fill_n(m_owned.begin() + at, size, true);
}

void ImageFields::addBands(const ChannelRecord &rec, int bands)
{
    // Each array is marked from element 0 for bands elements, so the entries in use must come
    // first and lie next to each other.
    add(rec.type[0], bands);
    add(rec.gain[0], bands);
    add(rec.q[0], bands);
    add(rec.freq[0], bands);
}

ImageFields ImageFields::fullDump()
{
    ImageFields f;
    ParamBlock &p = AllData::param;
    // These seven fields are marked for records 0 to 2; the loops below add what only some records
    // carry.
    for (int r : {0, 1, 2}) {
        const ChannelRecord &rec = p.channel[r];
        f.add(rec.lowCut);
        f.add(rec.highCut);
        f.add(rec.eqSwitch);
        f.add(rec.centerSend);
        f.add(rec.volume);
        f.add(rec.powerOnVolume);
        f.add(rec.maxVolume);
    }
    for (int r : {0, 1}) {
        const ChannelRecord &rec = p.channel[r];
        f.add(rec.phase);
        f.addBands(rec, 7);
    }
    f.add(p.channel[0].inputSource);
    f.add(p.channel[1].micMF);
    const ChannelRecord &echo = p.channel[ParamBlock::EffectRecord];
    f.add(echo.effectParams[0], ChannelRecord::EffectParamCount);
    f.add(echo.lowCut2);
    f.add(echo.highCut2);
    for (int r : {ParamBlock::EffectRecord, ParamBlock::ReverbRecord, 4})
        f.addBands(p.channel[r], 3);
    for (int r : {3, 6, 7}) {
        const ChannelRecord &rec = p.channel[r];
        f.add(rec.phase);
        f.add(rec.eqSwitch);
        f.addBands(rec, 5);
    }
    f.add(p.channel[3].volume);
    f.add(p.channel[6].volume);
    f.add(p.channel[6].surroundSend[0], 3);
    const ChannelRecord &mainOut = p.channel[7];
    f.add(mainOut.mainVolume);
    f.add(mainOut.mainSend[0], 3);
    f.add(mainOut.leftMute);
    f.add(mainOut.rightMute);
    const ChannelRecord &sub = p.channel[4];
    f.add(sub.volume);
    f.add(sub.phase);
    f.add(sub.delay);
    f.add(sub.subMicVolume);
    f.add(sub.lowCut);
    f.add(sub.highCut);
    f.add(sub.eqSwitch);
    f.add(p.lockFlag);
    f.add(p.muteFlag);
    f.add(p.currentMode);
    return f;
}

bool ImageFields::same(const QByteArray &a, const QByteArray &b, bool owned) const
{
    const char *pa = a.constData();
    const char *pb = b.constData();
    // Expects both snapshots to be sizeof(ParamBlock) long, as snapshot makes them. Only bytes
    // whose owned flag equals the one asked for are compared, so a difference on the other bytes
    // never counts.
    for (size_t i = 0; i < m_owned.size(); ++i) {
        if (bool(m_owned[i]) == owned && pa[i] != pb[i])
            return false;
    }
    return true;
}

bool ImageFields::sameOutside(const QByteArray &a, const QByteArray &b) const
{
    return same(a, b, false);
}

bool ImageFields::sameInside(const QByteArray &a, const QByteArray &b) const
{
    return same(a, b, true);
}

QByteArray ImageFields::snapshot()
{
    return QByteArray(reinterpret_cast<const char *>(&AllData::param), int(sizeof(ParamBlock)));
}

void ImageFields::fill(int seed)
{
    auto *bytes = reinterpret_cast<unsigned char *>(&AllData::param);
    for (size_t i = 0; i < sizeof(ParamBlock); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + size_t(seed));
}
