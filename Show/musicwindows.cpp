#include "Show/musicwindows.h"

#include "share/debugline.h"

MusicWindows::MusicWindows(QWidget *parent)
    : QWidget(parent)
{
}

void MusicWindows::updateFromData()
{
    DEBUG_LINE << "MusicWindows::updateFromData";
}
