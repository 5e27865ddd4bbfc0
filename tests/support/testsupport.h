#pragma once

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <initializer_list>

class Chartview;
struct ChannelRecord;
struct ParamBlock;
class QLineEdit;
class QSignalSpy;
class QWidget;

// Helpers shared by the tests.
namespace TestSupport {

// From here on, lines that the link's worker threads log go straight to
// stderr, not through the test log; lines of the test's own thread still go
// there (QTest::ignoreMessage sees them). QtTest's logger reads the running
// test's name without a lock, so a worker's line written while the test
// thread moves on to the next test function or row can read a name already
// freed and crash the run. Call it from a test function, once QtTest logs;
// later calls do nothing.
void keepWorkerLinesOffTheTestLog();

// Bytes from a text of hexadecimal pairs, blanks allowed: "BD A5 00 02".
QByteArray hex(const char *text);

// The payload followed by its checksum byte, the NOT of the 8-bit sum of its
// bytes: what a reply packet holds.
QByteArray withChecksum(const QByteArray &payload);

// One MessageCtl notice as its three numbers and the count of its items,
// which a page always leaves empty.
struct Notice
{
    int module;
    int param;
    int index;
    int items = 0;
    bool operator==(const Notice &o) const
    {
        return module == o.module && param == o.param && index == o.index && items == o.items;
    }
};

char *toString(const Notice &n);

// The notices a sigDataChange spy caught, in order.
QList<Notice> noticeList(const QSignalSpy &spy);

// Every field of a record or an image, in declaration order, each as its
// own bytes: what the program defines of them, without the padding between
// fields, which a copied struct need not carry over.
QByteArray recordFields(const ChannelRecord &record);
QByteArray imageFields(const ParamBlock &image);
// The parameter image's fields: imageFields(AllData::param).
QByteArray paramImage();
// The field that holds byte `offset` of imageFields(), as
// "channel[3].gain[2]"; empty past the end.
QString imageFieldAt(int offset);

// Flat bands at these frequencies (gain 0 dB, Q 0.7, peaking), as many as
// there are frequencies.
void setFlatBands(ChannelRecord &rec, std::initializer_list<int> freqs);

// Replaces a line edit's text by typing, then presses Return, as a user does.
void typeInto(QLineEdit *edit, const QString &text);

// The child of root with this object name; a missing one ends the test run.
template<typename T>
T *namedChild(const QObject *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

// Where the chart draws a frequency and a gain.
QPoint chartPoint(const Chartview *chart, double hz, double db);

void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held);

// Press, move in a few steps with the button held, release.
void drag(QWidget *w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

} // namespace TestSupport
