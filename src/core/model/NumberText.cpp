#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vexlor {
namespace {

// Seven significant digits, trailing zeros dropped, exponent form when the decimal
// exponent is below -4 or above 6 (printf's %G rule for a precision of 7), exponent
// written "E+08". Locale-free: std::to_chars never looks at the C locale, which the
// GUI toolkit sets from the user's environment.
std::string SevenDigits(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0.0f) return "0";  // also for -0: a zero is never written with a sign
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::general, 7);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

}  // namespace

std::string NumberText(float value) {
    std::string s = SevenDigits(value);
    if (s[0] == '-') {
        if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
        return s;
    }
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    return " " + s;
}

std::string NumberText(int32_t value) {
    if (value < 0) return PlainText(value);
    return " " + PlainText(value);
}

std::string LocaleNumberText(float value, char decimalSeparator) {
    std::string s = SevenDigits(value);
    if (decimalSeparator != '.') {
        for (char& c : s)
            if (c == '.') c = decimalSeparator;
    }
    return s;
}

std::string PlainText(int64_t value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

namespace {

// Trims blanks and swaps the user's decimal separator for "."; nullopt when the text
// holds a "." that is not the separator (a thousands mark we do not guess at).
std::optional<std::string> Normalise(const std::string& text, char decimalSeparator) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string s = text.substr(b, e - b);
    if (s.empty()) return std::nullopt;
    if (decimalSeparator != '.') {
        if (s.find('.') != std::string::npos) return std::nullopt;
        for (char& c : s)
            if (c == decimalSeparator) c = '.';
    }
    if (s[0] == '+') s.erase(0, 1);
    if (s.empty() || s[0] == '+' || (s[0] == '-' && s.size() > 1 && s[1] == '+')) return std::nullopt;
    return s;
}

std::optional<double> ParseDouble(const std::string& text, char decimalSeparator) {
    auto s = Normalise(text, decimalSeparator);
    if (!s) return std::nullopt;
    // from_chars does not take "inf"/"nan" spellings from users as numbers we want.
    for (char c : *s) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double v = 0;
    const char* first = s->data();
    const char* last = s->data() + s->size();
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
    return v;
}

}  // namespace

std::optional<float> ParseLocaleFloat(const std::string& text, char decimalSeparator) {
    auto v = ParseDouble(text, decimalSeparator);
    if (!v) return std::nullopt;
    if (std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<int32_t> ParseLocaleInt32(const std::string& text, char decimalSeparator) {
    auto v = ParseDouble(text, decimalSeparator);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);  // the default rounding mode: halves to even
    if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

}  // namespace vexlor
