// The program's icon and the About box's picture, painted at run time so that the program
// carries no image files.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vexlor::gui {

QPixmap ModelPicture(int size);
QIcon AppIcon();

}  // namespace vexlor::gui
