#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// Finds the message boxes the program opens, records their title and text
// and closes them with the chosen button (the first when a box lacks it),
// as an operator would. It polls from a timer, so it also works inside the
// nested event loop of a modal box.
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

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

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
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
};
