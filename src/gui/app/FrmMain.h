// The main window.
#pragma once

#include <QMainWindow>

namespace vexlor::gui {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
};

}  // namespace vexlor::gui
