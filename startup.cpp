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

void substituteFonts()
{
    // WenQuanYi Micro Hei: measured at the forms' sizes in both languages,
    // its Latin letters and digits are the narrowest of the Debian faces on
    // offer, and CJK glyphs are equally wide in all of them. Family names
    // match in any case, so "Microsoft YaHei" also serves "Microsoft Yahei".
    const QStringList standIns{QStringLiteral("WenQuanYi Micro Hei")};
    for (const char *family : {"微软雅黑", "Microsoft YaHei", "宋体"})
        QFont::insertSubstitutions(QString::fromUtf8(family), standIns);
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
