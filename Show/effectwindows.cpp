#include "Show/effectwindows.h"

#include "share/debugline.h"

EffectWindows::EffectWindows(QWidget *parent)
    : QWidget(parent)
{
}

void EffectWindows::updateFromData()
{
    DEBUG_LINE << "EffectWindows::updateFromData";
}
