#include "widgets/dslider.h"

DSlider::DSlider(QWidget *parent)
    : QSlider(parent)
{
}
