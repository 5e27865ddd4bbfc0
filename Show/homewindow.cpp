#include "Show/homewindow.h"

HomeWindow::HomeWindow(QWidget *parent)
    : QWidget(parent)
{
}

void HomeWindow::updateFromData()
{
}

void HomeWindow::onSliderValue(int num)
{
    Q_UNUSED(num)
}
