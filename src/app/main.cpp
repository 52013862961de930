// The desktop program.
#include "app/CommandLine.h"
#include "app/FrmMain.h"
#include "app/GlDefaults.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The drawing areas' surface format and context sharing must be set before the
    // application object exists.
    vexlor::gui::SetGlDefaults();
    QApplication app(argc, argv);
    vexlor::gui::FrmMain window;
    if (!window.StartedUp()) return 0;
    window.show();
    OpenCommandLineFile(window, app.arguments());
    return app.exec();
}
