// The surface every drawing area asks for: double-buffered RGBA with a depth buffer of 16
// bits or more, in a compatibility profile so that the fixed-function calls work. Called
// before the QApplication is made (the program's main and the window tests alike).
#pragma once

namespace vexlor::gui {

void SetGlDefaults();

}  // namespace vexlor::gui
