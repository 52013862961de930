// Numbers as text, the two ways the program writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vexlor {

// The export form: "." in every locale, one blank before a value that is not negative,
// no "0" before the decimal point below 1, at most seven significant digits, exponent
// form ("1.234568E+08") outside 1E-04 .. 1E+07.
std::string NumberText(float value);
std::string NumberText(double value) = delete;  // say which width is meant
std::string NumberText(int32_t value);

// The form of the lists and editors: the given decimal separator, no leading blank,
// "0" before the decimal point, otherwise as NumberText.
std::string LocaleNumberText(float value, char decimalSeparator = '.');

// The reverse conversion of what the user typed, with the given decimal separator.
// Leading and trailing blanks are allowed; anything else that is not part of the number
// makes the text no number (nullopt), as does a value outside the target type.
// Integers are rounded to the nearest value, halves to even.
std::optional<float> ParseLocaleFloat(const std::string& text, char decimalSeparator = '.');
std::optional<int32_t> ParseLocaleInt32(const std::string& text, char decimalSeparator = '.');

// Plain decimal: no blank, "-" before a negative value.
std::string PlainText(int64_t value);

}  // namespace vexlor
