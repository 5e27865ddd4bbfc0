#include "Show/systemwindows.h"

SystemWindows::SystemWindows(QWidget *parent)
    : QWidget(parent)
{
}

void SystemWindows::updateFromData()
{
}
