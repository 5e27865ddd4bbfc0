/*
 * Helpers for the tests: a message handler that keeps worker-thread log lines away from QtTest's
 * logger, hex and checksum builders, conversion of MessageCtl notices, byte images of records
 * built field by field, and widget input helpers. The images rely on forEachField naming the
 * members of ChannelRecord in declaration order; fieldsCoverTheRecord() checks the offsets for
 * gaps, and a failed check ends the run before any image is built.
 */
#include "support/testsupport.h"

#include "Chart/chartview.h"
#include "share/alldata.h"
#include "share/channelrecord.h"
#include "share/messagectl.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <type_traits>

namespace {

QtMessageHandler testLog = nullptr;

void logApartFromWorkers(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application every thread counts as a worker; lines of the main thread go to the
    // handler that was installed before.
    if (app && QThread::currentThread() == app->thread()) {
        testLog(type, context, text);
        return;
    }
    // The lock keeps lines from several workers from interleaving.
    static std::mutex stderrMutex;
    {
        const std::lock_guard<std::mutex> lock(stderrMutex);
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
    // A fatal message still ends the process.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

namespace TestSupport {

void keepWorkerLinesOffTheTestLog()
{
    // The lambda runs once: a second install would save this handler as its own predecessor and
    // recurse.
    static const bool installed = [] {
        testLog = qInstallMessageHandler(&logApartFromWorkers);
        return true;
    }();
    Q_UNUSED(installed);
}

QByteArray hex(const char *text)
{
    // Blanks are removed before decoding, so "BD A5" gives the two bytes BD and A5.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray withChecksum(const QByteArray &payload)
{
    quint8 sum = 0;
    for (char b : payload)
        sum = quint8(sum + quint8(b));
    return payload + char(~sum);
}

char *toString(const Notice &n)
{
    // The item count is shown only when it is not zero.
    const QString items = n.items ? QStringLiteral(", %1 items").arg(n.items) : QString();
    return QTest::toString(QString("(%1, %2, %3%4)").arg(n.module).arg(n.param).arg(n.index).arg(items));
}

QList<Notice> noticeList(const QSignalSpy &spy)
{
    QList<Notice> list;
    for (const QList<QVariant> &args : spy) {
        const MessageCtl m = args.at(0).value<MessageCtl>();
        // Each caught signal's first argument is read as a MessageCtl, its items reduced to a
        // count.
        list.append({int(m.module), int(m.param), m.index, m.items.size()});
    }
    return list;
}

namespace {

// Calls visit(name, field) for every field of the record, in declaration order.
template<typename Record, typename Visit>
void forEachField(Record &r, Visit visit)
{
    // The order must follow ChannelRecord's declaration, since the cover check compares each
    // offset with the end of the field listed before it.
    visit("volume", r.volume);
    visit("micMF", r.micMF);
    visit("phase", r.phase);
    visit("delay", r.delay);
    visit("maxVolume", r.maxVolume);
    visit("powerOnVolume", r.powerOnVolume);
    visit("subMicVolume", r.subMicVolume);
    visit("inputSource", r.inputSource);
    visit("inputGain", r.inputGain);
    visit("leftMute", r.leftMute);
    visit("rightMute", r.rightMute);
    visit("centerSend", r.centerSend);
    visit("mainVolume", r.mainVolume);
    visit("mainSend", r.mainSend);
    visit("surroundSend", r.surroundSend);
    visit("lowCut", r.lowCut);
    visit("lowCut2", r.lowCut2);
    visit("highCut", r.highCut);
    visit("highCut2", r.highCut2);
    visit("eqSwitch", r.eqSwitch);
    visit("gain", r.gain);
    visit("q", r.q);
    visit("freq", r.freq);
    visit("type", r.type);
    visit("bandCount", r.bandCount);
    visit("effectParams", r.effectParams);
}

// Calls visit(record, name, field) for every field of the image, in
// declaration order; record is -1 for the image's own fields.
template<typename Image, typename Visit>
void forEachImageField(Image &image, Visit visit)
{
    // The image's bytes run through all channel records, then the three flags.
    for (int c = 0; c < ParamBlock::ChannelCount; ++c)
        forEachField(image.channel[c], [&](const char *name, const auto &field) { visit(c, name, field); });
    visit(-1, "muteFlag", image.muteFlag);
    visit(-1, "lockFlag", image.lockFlag);
    visit(-1, "currentMode", image.currentMode);
}

// A scalar or an array of scalars, which hold no padding of their own.
template<typename Field>
void appendField(QByteArray &bytes, const Field &field)
{
    // Rejects at compile time a field type with padding, so no byte of indeterminate value enters
    // the image.
    static_assert(std::has_unique_object_representations_v<Field>, "a field with padding");
    bytes.append(reinterpret_cast<const char *>(&field), int(sizeof field));
}

// The field list leaves out no member: between two fields, and after the
// last one, there is no more room than alignment asks for.
bool fieldsCoverTheRecord()
{
    static const ChannelRecord record;
    const auto *base = reinterpret_cast<const char *>(&record);
    size_t end = 0;
    bool covered = true;
    forEachField(record, [&](const char *, const auto &field) {
        const size_t offset = size_t(reinterpret_cast<const char *>(&field) - base);
        // A field must start at or after the previous one's end, with a gap smaller than its
        // alignment: after an int at 0, a double at 8 passes, one at 16 fails.
        covered = covered && offset >= end && offset - end < alignof(decltype(field));
        end = offset + sizeof field;
    });
    // The tail past the last field must also be no more than alignment padding.
    return covered && sizeof(ChannelRecord) - end < alignof(ChannelRecord);
}

void requireFieldsCoverTheRecord()
{
    // Checked once; qFatal ends the run.
    static const bool covered = fieldsCoverTheRecord();
    if (!covered)
        qFatal("the test support's field list misses a member of ChannelRecord");
}

} // namespace

QByteArray recordFields(const ChannelRecord &record)
{
    requireFieldsCoverTheRecord();
    QByteArray bytes;
    forEachField(record, [&](const char *, const auto &field) { appendField(bytes, field); });
    return bytes;
}

QByteArray imageFields(const ParamBlock &image)
{
    requireFieldsCoverTheRecord();
    QByteArray bytes;
    forEachImageField(image, [&](int, const char *, const auto &field) { appendField(bytes, field); });
    return bytes;
}

QByteArray paramImage()
{
    return imageFields(AllData::param);
}

QString imageFieldAt(int offset)
{
    static const ParamBlock image;
    QString found;
    int start = 0;
    forEachImageField(image, [&](int record, const char *name, const auto &field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const int size = int(sizeof field);
        // Only the first matching field is kept; example: for a 4-byte-element array starting at
        // 8, offset 13 gives element 1.
        if (found.isEmpty() && offset >= start && offset < start + size) {
            found = QLatin1String(name);
            if (record >= 0)
                found.prepend(QStringLiteral("channel[%1].").arg(record));
            if constexpr (std::is_array_v<Field>)
                found += QStringLiteral("[%1]").arg((offset - start) / int(sizeof field[0]));
        }
        start += size;
    });
    return found;
}

void setFlatBands(ChannelRecord &rec, std::initializer_list<int> freqs)
{
    // Only the first freqs.size() bands are written; the rest keep their values.
    rec.bandCount = int(freqs.size());
    int b = 0;
    for (int freq : freqs) {
        rec.gain[b] = 90;
        rec.q[b] = 7;
        rec.freq[b] = freq;
        rec.type[b] = 0;
        ++b;
    }
}

void typeInto(QLineEdit *edit, const QString &text)
{
    // Cleared first, since the key clicks only add to the existing text.
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QPoint chartPoint(const Chartview *chart, double hz, double db)
{
    // Rounded to the nearest pixel, not truncated.
    return QPoint(int(std::lround(chart->freqToX(float(hz)))), int(std::lround(chart->gainToY(float(db)))));
}

void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is mapped from the widget so both positions agree; the event is
    // delivered at once.
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void drag(QWidget *w, QPoint from, QPoint to, Qt::MouseButton button)
{
    sendMouse(w, QEvent::MouseButtonPress, from, button, button);
    // Four moves in quarter steps, the last on `to`: (0,0) to (40,20) passes (10,5), (20,10),
    // (30,15), (40,20).
    for (int step = 1; step <= 4; ++step)
        sendMouse(w, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, button);
    // After the release no button is held.
    sendMouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

} // namespace TestSupport
