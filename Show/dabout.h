#pragma once

#include <QDialog>

class Ui_DAbout;

// The modal About box: one label with the text its caller composes, under
// the caller's title. GUI thread only.
class DAbout : public QDialog
{
    Q_OBJECT

public:
    DAbout(QWidget *parent, const QString &text, const QString &title);
    ~DAbout() override;

    static void showAbout(QWidget *parent, const QString &text, const QString &title);

private:
    Ui_DAbout *ui;
};
