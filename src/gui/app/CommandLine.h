// The desktop program's command line: "vexlor [FILE]".
#pragma once

#include <QStringList>

namespace vexlor::gui {

class FrmMain;

// Opens FILE, the first argument after the program's name, in the started window once
// the event loop runs, so the window shows before a message about the file can.
void OpenCommandLineFile(FrmMain& window, const QStringList& arguments);

}  // namespace vexlor::gui
