#pragma once

#include <QString>

class QTranslator;
class QWidget;

// The steps of start-up that main() runs around building the main window:
// the language from the settings file, the catalogue, the application font
// and the window's size and place. GUI thread.
namespace Startup {

// The settings file, relative to the working directory.
extern const QString SettingsFile;

// The "language" setting; missing, empty or not a number gives 0. Never writes.
int readLanguage();

// ":/language/ch.qm" for 0, ":/language/en.qm" for 1, empty for anything else.
QString cataloguePath(int language);

// Stand-ins for the Windows families the forms and widgets name
// ("微软雅黑" / "Microsoft YaHei", "宋体"), which Linux does not have; the
// forms' texts fit with them. Call before any widget is made.
void substituteFonts();

void setApplicationFont();

// Loads the catalogue and installs the translator only when the load succeeds.
bool installCatalogue(QTranslator *translator, const QString &path);

// The minimum size, then the window centred on the full geometry of its
// screen, without that screen's origin.
void placeWindow(QWidget *window);

} // namespace Startup
