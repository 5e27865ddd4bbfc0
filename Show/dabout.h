#pragma once

#include <QDialog>

// The About box: a caller-composed text under a caller-given title. GUI thread.
class DAbout : public QDialog
{
    Q_OBJECT

public:
    DAbout(QWidget *parent, const QString &text, const QString &title);

    static void showAbout(QWidget *parent, const QString &text, const QString &title);
};
