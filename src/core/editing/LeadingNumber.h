// The lenient reading of a typed number that every range check of the editors uses.
#pragma once

#include <string>

namespace vexlor {

// Blanks, tabs and line feeds are skipped wherever they stand; of the rest, the longest
// leading part that forms a decimal number (sign, digits, one "." as the decimal point,
// an exponent) is read and anything after it is ignored. No such part reads as 0. The
// decimal point is "." whatever the user's locale. A value too large for a double reads as
// plus or minus infinity, so every range check refuses it.
double LeadingNumber(const std::string& text);

// The text with the user's decimal separator written as ".", so that LeadingNumber reads
// the same number the locale's strict conversion reads.
std::string WithDecimalPoint(const std::string& text, char decimalSeparator);

}  // namespace vexlor
