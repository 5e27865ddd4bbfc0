#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

// Answers the file dialogs the program opens, as the operator would: picks
// the given path, or cancels when it is empty, and records what each dialog
// showed. Polls from a timer, so it works inside the dialog's own loop.
class FileDialogDriver : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString caption;
        QString directory;
        QStringList filters;
    };

    explicit FileDialogDriver(QObject *parent = nullptr);

    void setPath(const QString &path) { m_path = path; }
    QList<Seen> seen() const { return m_seen; }

private:
    void poll();

    QTimer *m_timer = nullptr;
    QString m_path;
    QList<Seen> m_seen;
};
