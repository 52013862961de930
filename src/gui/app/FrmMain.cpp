#include "app/FrmMain.h"

namespace vexlor::gui {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("Vexlor 0.29 - Tamrix' FF7 .p File Modeller and Converter");
    setFixedSize(754, 642);
}

}  // namespace vexlor::gui
