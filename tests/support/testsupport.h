#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QLineEdit;
class QSignalSpy;

// Helpers shared by the tests.
namespace TestSupport {

// Bytes from a text of hexadecimal pairs, blanks allowed: "BD A5 00 02".
QByteArray hex(const char *text);

// The MessageCtl notices a page's sigDataChange spy caught, each written as
// "module,param,index", in order.
QStringList notices(const QSignalSpy &spy);

// Replaces a line edit's text by typing, then presses Return, as a user does.
void typeInto(QLineEdit *edit, const QString &text);

} // namespace TestSupport
