#pragma once

#include <QDebug>

// Starts a debug line with the source path and the line number, each in
// square brackets; the items that follow are separated by single blanks.
#define DEBUG_LINE (qDebug().nospace() << "[" __FILE__ "] [" << __LINE__ << "]").space()
