#pragma once

#include <QDebug>
#include <QLatin1String>

namespace DebugLine {

constexpr int textLength(const char *text)
{
    int length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

// A source file as the debug lines name it: its path below the source tree,
// without the extension ("Chart/chartview"), so that no build machine's
// folders reach a user's log. The build passes the tree's path, with a
// trailing slash, as VELMORA_SOURCE_ROOT.
constexpr QLatin1String sourcePlace(const char *file, const char *root = VELMORA_SOURCE_ROOT)
{
    const int rootLength = textLength(root);
    int start = rootLength;
    for (int i = 0; i < rootLength; ++i) {
        if (file[i] != root[i]) {
            start = 0;
            break;
        }
    }
    int end = textLength(file);
    for (int i = end - 1; i >= start && file[i] != '/'; --i) {
        if (file[i] == '.') {
            end = i;
            break;
        }
    }
    return QLatin1String(file + start, end - start);
}

} // namespace DebugLine

// Starts a debug line with the source place and the line number, each in
// square brackets; the items that follow are separated by single blanks.
// With QT_NO_DEBUG_OUTPUT (the fuzz build) the line and its items are not
// even evaluated.
#ifdef QT_NO_DEBUG_OUTPUT
#define DEBUG_LINE QT_NO_QDEBUG_MACRO()
#else
#define DEBUG_LINE                                                                                                     \
    (qDebug().nospace().noquote() << "[" << DebugLine::sourcePlace(__FILE__) << "] [" << __LINE__ << "]")              \
        .quote()                                                                                                       \
        .space()
#endif
