// A message box as a command wants it shown. The core never shows anything itself: it
// hands these to the window layer (or to vexlor-cli, which prints them).
#pragma once

#include <string>

namespace vexlor {

enum class MessageIcon { None, Information, Question, Exclamation, Error };

enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };

struct MessageBox {
    std::string title;
    std::string text;  // line breaks exactly as the program writes them: "\r\n" or "\r"
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

inline bool operator==(const MessageBox& a, const MessageBox& b) {
    return a.title == b.title && a.text == b.text && a.icon == b.icon && a.buttons == b.buttons;
}

// The text with every "\r\n" or lone "\r" as "\n", for a terminal or a toolkit that
// breaks lines on "\n" only.
std::string TextWithNewlines(const std::string& text);

}  // namespace vexlor
