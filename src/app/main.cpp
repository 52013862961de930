// The desktop program.
#include "app/FrmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vexlor::gui::FrmMain window;
    window.show();
    return app.exec();
}
