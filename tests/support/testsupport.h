#pragma once

#include <QByteArray>

// Helpers shared by the tests.
namespace TestSupport {

// Bytes from a text of hexadecimal pairs, blanks allowed: "BD A5 00 02".
QByteArray hex(const char *text);

} // namespace TestSupport
