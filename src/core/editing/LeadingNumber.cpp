/*
 * Reads the number a typed text starts with, leniently, and rewrites a locale decimal separator as
 * '.' for that reading. LeadingNumber drops blanks, tabs and line feeds, then scans a sign, a
 * mantissa and an optional exponent. It hands the part after the sign to std::from_chars and puts
 * the sign back afterwards.
 */
#include "editing/LeadingNumber.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace vexlor {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

double LeadingNumber(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

    size_t i = 0;
    bool negative = false;
    // Only one leading sign is taken: "--1" finds no digit after it and reads as 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const size_t mantissaStart = i;
    size_t digits = 0;
    // Where the first non-zero digit stands relative to the decimal point, to tell an
    // overflow from an underflow when the number does not fit a double.
    long magnitude = 0;
    bool seenNonZero = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            ++digits;
            if (s[i] != '0' && !seenNonZero) seenNonZero = true;
            // Example: "120.5" gives magnitude 3 and "0.004" gives -2. Zeros before the first
            // non-zero digit never count upward.
            if (!point && seenNonZero) ++magnitude;
            if (point && !seenNonZero) --magnitude;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;
    size_t end = i;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        const size_t expDigits = j;
        while (j < s.size() && IsDigit(s[j])) {
            // The exponent stops growing once it reaches 100000, far beyond a double's range, so
            // the long cannot overflow.
            if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        if (j > expDigits) {
            end = j;
            if (expNegative) exponent = -exponent;
        } else {
            // An "e" without digits is not part of the number, so "2e" reads as 2.
            exponent = 0;
        }
    }

    std::string number = s.substr(mantissaStart, end - mantissaStart);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

std::string WithDecimalPoint(const std::string& text, char decimalSeparator) {
    if (decimalSeparator == '.') return text;
    std::string s = text;
    for (char& c : s)
        if (c == decimalSeparator) c = '.';
    return s;
}

}  // namespace vexlor
