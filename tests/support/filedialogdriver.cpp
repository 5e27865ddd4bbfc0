#include "support/filedialogdriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

FileDialogDriver::FileDialogDriver(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &FileDialogDriver::poll);
    m_timer->start(10);
}

void FileDialogDriver::poll()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog || !dialog->isVisible() || dialog->property("driverAnswered").toBool())
            continue;
        dialog->setProperty("driverAnswered", true);
        m_seen.append({dialog->windowTitle(), dialog->directory().absolutePath(), dialog->nameFilters()});
        if (m_path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(m_path);
            static_cast<QDialog *>(dialog)->accept();
        }
    }
}
