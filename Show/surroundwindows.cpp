#include "Show/surroundwindows.h"

#include "share/debugline.h"

SurroundWindows::SurroundWindows(QWidget *parent)
    : QWidget(parent)
{
}

void SurroundWindows::updateFromData()
{
    DEBUG_LINE << "SurroundWindows::updateFromData";
}
