// The decimal separator of the user's locale, as the core's number texts take it.
#pragma once

#include <QLocale>

namespace vexlor::gui {

inline char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
    return '.';
}

}  // namespace vexlor::gui
