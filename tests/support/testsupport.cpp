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

#include <cmath>

namespace TestSupport {

QByteArray hex(const char *text)
{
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
    const QString items = n.items ? QStringLiteral(", %1 items").arg(n.items) : QString();
    return QTest::toString(QString("(%1, %2, %3%4)").arg(n.module).arg(n.param).arg(n.index).arg(items));
}

QList<Notice> noticeList(const QSignalSpy &spy)
{
    QList<Notice> list;
    for (const QList<QVariant> &args : spy) {
        const MessageCtl m = args.at(0).value<MessageCtl>();
        list.append({int(m.module), int(m.param), m.index, m.items.size()});
    }
    return list;
}

QByteArray paramImage()
{
    return QByteArray(reinterpret_cast<const char *>(&AllData::param), sizeof(ParamBlock));
}

void setFlatBands(ChannelRecord &rec, std::initializer_list<int> freqs)
{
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
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QPoint chartPoint(const Chartview *chart, double hz, double db)
{
    return QPoint(int(std::lround(chart->freqToX(float(hz)))), int(std::lround(chart->gainToY(float(db)))));
}

void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void drag(QWidget *w, QPoint from, QPoint to, Qt::MouseButton button)
{
    sendMouse(w, QEvent::MouseButtonPress, from, button, button);
    for (int step = 1; step <= 4; ++step)
        sendMouse(w, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, button);
    sendMouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

} // namespace TestSupport
