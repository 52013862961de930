// The About box: white on black, not modal, closed by its one button.
#pragma once

#include "ports/UiPort.h"

#include <QWidget>

namespace vexlor::gui {

class FrmAbout : public QWidget {
    Q_OBJECT
public:
    FrmAbout(const AboutBox& box, QWidget* parent);
};

}  // namespace vexlor::gui
