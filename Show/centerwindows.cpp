#include "Show/centerwindows.h"

#include "share/debugline.h"

CenterWindows::CenterWindows(QWidget *parent)
    : QWidget(parent)
{
}

void CenterWindows::updateFromData()
{
    DEBUG_LINE << "CenterWindows::updateFromData";
}
