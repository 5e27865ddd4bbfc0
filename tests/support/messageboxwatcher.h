#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QMessageBox;
class QTimer;

// Finds the message boxes the program opens, records their title and text
// and closes them with their first button, as an operator would. It polls
// from a timer, so it also works inside the nested event loop of a modal box.
class MessageBoxWatcher : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString title;
        QString text;
    };

    explicit MessageBoxWatcher(QObject *parent = nullptr);

    // Called with each box before it is closed.
    void setOnShown(std::function<void(QMessageBox *)> onShown);

    QList<Seen> seen() const { return m_seen; }
    QStringList texts() const;
    void clear() { m_seen.clear(); }

private:
    void poll();

    QTimer *m_timer = nullptr;
    QList<Seen> m_seen;
    std::function<void(QMessageBox *)> m_onShown;
};
