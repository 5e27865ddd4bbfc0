#include "support/testsupport.h"

#include "share/messagectl.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace TestSupport {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QStringList notices(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy) {
        const MessageCtl m = args.at(0).value<MessageCtl>();
        list << QStringLiteral("%1,%2,%3").arg(int(m.module)).arg(int(m.param)).arg(m.index);
    }
    return list;
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace TestSupport
