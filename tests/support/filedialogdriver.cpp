#include "support/filedialogdriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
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
        if (!dialog || !dialog->isVisible())
            continue;
        if (!dialog->property("driverSeen").toBool()) {
            dialog->setProperty("driverSeen", true);
            m_seen.append({dialog->windowTitle(), dialog->directory().absolutePath(), dialog->nameFilters()});
        }
        if (m_path.isEmpty()) {
            dialog->reject();
            continue;
        }
        // selectFile() leaves the name field alone while it has the focus,
        // so the name is typed in as well. A dialog still open at the next
        // poll is answered again.
        dialog->selectFile(m_path);
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(m_path);
        static_cast<QDialog *>(dialog)->accept();
    }
}
