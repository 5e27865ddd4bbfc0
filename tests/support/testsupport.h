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
class QLineEdit;
class QSignalSpy;
class QWidget;

// Helpers shared by the tests.
namespace TestSupport {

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

// The whole parameter image, byte for byte.
QByteArray paramImage();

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
