#include "Show/microphonewindows.h"

#include "share/debugline.h"

MicroPhoneWindows::MicroPhoneWindows(QWidget *parent)
    : QWidget(parent)
{
}

void MicroPhoneWindows::updateFromData()
{
    DEBUG_LINE << "MicroPhoneWindows::updateFromData";
}
