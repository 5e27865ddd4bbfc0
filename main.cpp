#include "mainwindow.h"
#include "share/metatypes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    registerLinkTypes();
    QApplication app(argc, argv);
    MainWindow window;
    window.setMinimumSize(1200, 700);
    window.show();
    return app.exec();
}
