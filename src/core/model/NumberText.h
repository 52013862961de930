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

// The same texts appended to `out`: the exports build files of hundreds of thousands of
// numbers and should not make a string for each.
void AppendNumberText(std::string& out, float value);
void AppendLocaleNumberText(std::string& out, float value, char decimalSeparator = '.');
void AppendPlainText(std::string& out, int64_t value);

// The same texts written at `out`, which must have room for kNumberTextBuffer characters;
// each returns the end of what it wrote. For writers that build a line in a buffer of
// their own.
constexpr size_t kNumberTextBuffer = 32;
char* WriteNumberText(char* out, float value);
char* WriteLocaleNumberText(char* out, float value, char decimalSeparator = '.');
char* WritePlainText(char* out, int64_t value);

// The seven-digit body of both float forms ("1.234568E+08", "0.5", "-3", "NaN").
// SevenDigits finds the digits with one multiplication and leaves the rare halfway cases
// to the library; SevenDigitsByLibrary asks std::to_chars for every value. The two must
// give the same bytes; the tests hold them to it.
std::string SevenDigits(float value);
std::string SevenDigitsByLibrary(float value);

}  // namespace vexlor
