#include "startup.h"

#include "share/alldata.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

namespace Startup {

const QString SettingsFile = QStringLiteral("./translations/user.ini");

int readLanguage()
{
    QString text;
    AllData::readConfig(SettingsFile, QStringLiteral("language"), text);
    bool ok = false;
    const int language = text.toInt(&ok, 10);
    return ok ? language : 0;
}

QString cataloguePath(int language)
{
    switch (language) {
    case 0: return QStringLiteral(":/language/ch.qm");
    case 1: return QStringLiteral(":/language/en.qm");
    default: return QString();
    }
}

void setApplicationFont()
{
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    QApplication::setFont(font);
}

bool installCatalogue(QTranslator *translator, const QString &path)
{
    if (!translator->load(path))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

void placeWindow(QWidget *window)
{
    const QScreen *screen = window->screen();
    const QRect full = screen ? screen->geometry() : QRect();
    window->setMinimumSize(1200, 700);
    window->move((full.width() - window->width()) / 2, (full.height() - window->height()) / 2);
}

} // namespace Startup
