#include "Show/dabout.h"

DAbout::DAbout(QWidget *parent, const QString &text, const QString &title)
    : QDialog(parent)
{
    Q_UNUSED(text)
    setWindowTitle(title);
}

void DAbout::showAbout(QWidget *parent, const QString &text, const QString &title)
{
    DAbout box(parent, text, title);
    box.exec();
}
