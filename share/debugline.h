#pragma once

#include <QDebug>

// Starts a debug line with the source path and the line number, each in
// square brackets; the items that follow are separated by single blanks.
// With QT_NO_DEBUG_OUTPUT (the fuzz build) the line and its items are not
// even evaluated.
#ifdef QT_NO_DEBUG_OUTPUT
#define DEBUG_LINE QT_NO_QDEBUG_MACRO()
#else
#define DEBUG_LINE (qDebug().nospace() << "[" __FILE__ "] [" << __LINE__ << "]").space()
#endif
