/*
 * Builds a modal dialog that shows caller-supplied text in its text browser under the caller's
 * title; showAbout runs one to completion on the stack.
 */
#include "Show/dabout.h"

#include "share/debugline.h"
#include "ui_dabout.h"

DAbout::DAbout(QWidget *parent, const QString &text, const QString &title)
    : QDialog(parent)
    , ui(new Ui_DAbout)
{
    ui->setupUi(this);
    // Clears the context-help hint so the title bar shows no help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    DEBUG_LINE << "DAbout::DAbout" << text << title;
    setWindowTitle(title);
    ui->textBrowser->setText(text);
}

DAbout::~DAbout()
{
    delete ui;
}

void DAbout::showAbout(QWidget *parent, const QString &text, const QString &title)
{
    DAbout dialog(parent, text, title);
    dialog.exec();
}
