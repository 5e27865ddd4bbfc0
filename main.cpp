/*
 * Starts the program: registers the link types and builds the application, sets fonts and reads
 * the saved language. It then creates the main window, hands it the translator owned by the
 * application, installs the catalogue for that language, places the window and runs the event
 * loop.
 */
#include "mainwindow.h"
#include "share/debugline.h"
#include "share/metatypes.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    registerLinkTypes();
    QApplication app(argc, argv);
    Startup::substituteFonts();
    const int language = Startup::readLanguage();
    const QString catalogue = Startup::cataloguePath(language);
    Startup::setApplicationFont();
    auto *translator = new QTranslator(&app);

    MainWindow window;
    window.setTranslator(translator, language);
    DEBUG_LINE << "测试数据" << language << catalogue;
    Startup::installCatalogue(translator, catalogue);
    Startup::placeWindow(&window);
    window.show();
    return app.exec();
}
