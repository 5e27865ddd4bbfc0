#include "Show/mainoutwindows.h"

#include "share/debugline.h"

MainOutWindows::MainOutWindows(QWidget *parent)
    : QWidget(parent)
{
}

void MainOutWindows::updateFromData()
{
    DEBUG_LINE << "MainOutWindows::updateFromData";
}
