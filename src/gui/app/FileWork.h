// Running file work that may take long (an export or a conversion into a slow network
// folder) without freezing the windows: the work runs beside the user-interface thread while
// the windows go on repainting, and a busy cursor appears once it has taken longer than
// kBusyCursorDelayMs. No input reaches the windows meanwhile, so no command can change what
// the work reads.
#pragma once

#include <functional>

namespace vexlor::gui {

constexpr int kBusyCursorDelayMs = 500;

void RunFileWork(const std::function<void()>& work);

}  // namespace vexlor::gui
