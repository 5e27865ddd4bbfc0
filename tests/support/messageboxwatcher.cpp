/*
 * Every 10 ms the timer scans the top-level widgets for visible message boxes. Each new box is
 * marked with a property, recorded, passed to the optional hook, and then closed with the chosen
 * button. The mark keeps a box that is still visible at the next poll from being recorded or
 * answered twice. seen() and texts() report the boxes in the order they were found.
 */
#include "support/messageboxwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

MessageBoxWatcher::MessageBoxWatcher(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    m_timer->start(10);
}

void MessageBoxWatcher::setOnShown(std::function<void(QMessageBox *)> onShown)
{
    m_onShown = std::move(onShown);
}

QStringList MessageBoxWatcher::texts() const
{
    QStringList result;
    for (const Seen &box : m_seen)
        result.append(box.text);
    return result;
}

void MessageBoxWatcher::poll()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        // Boxes already marked are skipped even if they are still on screen, for example while a
        // click is being processed.
        if (!box || !box->isVisible() || box->property("watcherClosing").toBool())
            continue;
        box->setProperty("watcherClosing", true);
        m_seen.append({box->windowTitle(), box->text()});
        // The hook runs before the button is clicked, so it can still read or change the open box.
        if (m_onShown)
            m_onShown(box);
        // box->button() gives null when the box has no button of the chosen kind; the first button
        // is then used instead. When the box has no buttons at all, it is rejected.
        QAbstractButton *button = box->button(m_answer);
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->reject();
    }
}
