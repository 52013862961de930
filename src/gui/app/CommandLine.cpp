/*
 * Defers opening the command line's file until the event loop runs, through a zero-delay timer
 * owned by the window.
 */
#include "app/CommandLine.h"

#include "app/FrmMain.h"

#include <QPointer>
#include <QTimer>

namespace vexlor::gui {

void OpenCommandLineFile(FrmMain& window, const QStringList& arguments) {
    if (arguments.size() < 2 || arguments[1].isEmpty()) return;
    const QString path = arguments[1];
    // A null guarded pointer means the window was destroyed before the timer fired, and then
    // nothing opens.
    QPointer<FrmMain> target(&window);
    QTimer::singleShot(0, &window, [target, path] {
        if (target) target->OpenFile(path);
    });
}

}  // namespace vexlor::gui
