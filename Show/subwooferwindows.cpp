#include "Show/subwooferwindows.h"

#include "share/debugline.h"

SubwooferWindows::SubwooferWindows(QWidget *parent)
    : QWidget(parent)
{
}

void SubwooferWindows::updateFromData()
{
    DEBUG_LINE << "SubwooferWindows::updateFromData";
}
