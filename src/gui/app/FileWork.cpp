#include "app/FileWork.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

namespace vexlor::gui {

void RunFileWork(const std::function<void()>& work) {
    QEventLoop loop;
    bool busy = false;
    QTimer busyCursor;
    busyCursor.setSingleShot(true);
    QObject::connect(&busyCursor, &QTimer::timeout, &loop, [&busy] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy = true;
    });
    busyCursor.start(kBusyCursorDelayMs);

    // The core's writers return their failures; anything thrown is carried back here so
    // that it is not lost on the other thread.
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();

    busyCursor.stop();
    if (busy) QApplication::restoreOverrideCursor();
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace vexlor::gui
