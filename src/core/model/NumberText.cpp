#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vexlor {
namespace {


// Powers of ten from 1E-34 to 1E+53 as the nearest doubles: every scale a float's value
// can need to bring seven digits before the decimal point, with a step to spare each way.
constexpr int kLowestPower = -34;
constexpr double kPowersOfTen[] = {
    1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
    1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
    1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33,
    1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51,
    1e52, 1e53
};

double PowerOfTen(int exponent) { return kPowersOfTen[exponent - kLowestPower]; }

// The standard library's general form with seven digits; exact in every case.
size_t WriteByLibrary(float value, char* buf) {
    auto res = std::to_chars(buf, buf + kNumberTextBuffer - 2, static_cast<double>(value), std::chars_format::general, 7);
    for (char* c = buf; c != res.ptr; ++c)
        if (*c == 'e') *c = 'E';
    return static_cast<size_t>(res.ptr - buf);
}

// How the seven digits are dressed: the export puts a blank before a value that is not
// negative and leaves out the "0" before the decimal point; the lists do neither.
struct DigitForm {
    bool exportForm = false;
    char separator = '.';
};

// Adjusts the library's text (at `text`, `n` characters) to `form`, in place.
size_t DressLibraryText(char* text, size_t n, DigitForm form) {
    std::replace(text, text + n, '.', form.separator);
    if (!form.exportForm) return n;
    char* digits = text;
    if (*digits == '-') {
        ++digits;
    } else {
        std::memmove(text + 1, text, n);
        *text = ' ';
        ++digits;
        ++n;
    }
    if (text + n - digits > 1 && digits[0] == '0' && digits[1] == form.separator) {
        std::memmove(digits, digits + 1, static_cast<size_t>(text + n - digits - 1));
        --n;
    }
    return n;
}

// "00" to "99", for writing two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Seven significant digits, trailing zeros dropped, exponent form when the decimal
// exponent is below -4 or above 6 (printf's %G rule for a precision of 7), exponent
// written "E+08". Locale-free, as the C locale is set by the GUI toolkit from the user's
// environment. Writes at most kNumberTextBuffer - 1 characters.
//
// The exports write hundreds of thousands of numbers, so the digits are found with one
// multiplication by a power of ten. That product is off by far less than 1E-8 of a unit in
// the seventh digit, so only a value lying within a hair of halfway between two seven-digit
// numbers (an exact tie, which rounds to even) cannot be decided from it; those few go to
// the library, which works on the exact value.
char* WriteSevenDigits(float value, char* out, DigitForm form) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    const int biased = static_cast<int>((bits >> 23) & 0xFFu);
    const uint32_t mantissa = bits & 0x7FFFFFu;
    if (biased == 0xFF) {
        const char* name = mantissa != 0 ? "NaN" : negative ? "-Inf" : "Inf";
        if (form.exportForm && *name != '-') *out++ = ' ';
        return std::copy_n(name, std::strlen(name), out);
    }
    if (negative && (bits << 1) != 0) {
        *out++ = '-';
    } else if (form.exportForm) {
        *out++ = ' ';
    }
    if ((bits << 1) == 0) {  // also for -0: a zero is never written with a sign
        *out++ = '0';
        return out;
    }

    // The binary exponent from the bits, and from it the decimal one, at most one off:
    // 78913 / 2^18 is log10(2) to six places.
    const int binaryExponent = biased == 0 ? -149 + 31 - __builtin_clz(mantissa) : biased - 127;
    int exponent = (binaryExponent * 78913) >> 18;
    const double magnitude = std::fabs(static_cast<double>(value));
    double scaled = magnitude * PowerOfTen(6 - exponent);
    if (scaled >= 1e7) {
        ++exponent;
        scaled = magnitude * PowerOfTen(6 - exponent);
    } else if (scaled < 1e6) {
        --exponent;
        scaled = magnitude * PowerOfTen(6 - exponent);
    }
    uint32_t digits = static_cast<uint32_t>(scaled);
    const double fraction = scaled - digits;
    if (std::fabs(fraction - 0.5) < 1e-6) {
        // The sign is already written; the library writes its own.
        if (negative) --out;
        else if (form.exportForm) --out;
        const char* start = out;
        char* end = out + WriteByLibrary(value, out);
        return out + DressLibraryText(out, static_cast<size_t>(end - start), form);
    }
    if (fraction > 0.5) ++digits;
    if (digits == 10000000u) {  // 9999999.5 and up round to the next power of ten
        digits = 1000000u;
        ++exponent;
    }

    char d[8];
    const uint32_t high = digits / 10000u, low = digits % 10000u;  // 3 and 4 digits
    d[0] = static_cast<char>('0' + high / 100u);
    std::memcpy(d + 1, kDigitPairs + 2 * (high % 100u), 2);
    std::memcpy(d + 3, kDigitPairs + 2 * (low / 100u), 2);
    std::memcpy(d + 5, kDigitPairs + 2 * (low % 100u), 2);
    int used = 7;
    while (used > 1 && d[used - 1] == '0') --used;

    if (exponent < -4 || exponent > 6) {
        *out++ = d[0];
        if (used > 1) {
            *out++ = form.separator;
            out = std::copy_n(d + 1, used - 1, out);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        std::memcpy(out, kDigitPairs + 2 * (exponent < 0 ? -exponent : exponent), 2);
        return out + 2;
    }
    if (exponent >= 0) {
        const int before = exponent + 1;  // digits before the point, all written
        out = std::copy_n(d, before, out);
        if (used > before) {
            *out++ = form.separator;
            out = std::copy_n(d + before, used - before, out);
        }
        return out;
    }
    if (!form.exportForm) *out++ = '0';
    *out++ = form.separator;
    for (int i = -1; i > exponent; --i) *out++ = '0';
    return std::copy_n(d, used, out);
}

}  // namespace

char* WriteNumberText(char* out, float value) { return WriteSevenDigits(value, out, {true, '.'}); }

char* WriteLocaleNumberText(char* out, float value, char decimalSeparator) {
    return WriteSevenDigits(value, out, {false, decimalSeparator});
}

char* WritePlainText(char* out, int64_t value) { return std::to_chars(out, out + 24, value).ptr; }

std::string SevenDigits(float value) {
    char buf[kNumberTextBuffer];
    return std::string(buf, WriteLocaleNumberText(buf, value, '.'));
}

std::string SevenDigitsByLibrary(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0.0f) return "0";
    char buf[kNumberTextBuffer];
    return std::string(buf, WriteByLibrary(value, buf));
}

void AppendNumberText(std::string& out, float value) {
    char buf[kNumberTextBuffer];
    out.append(buf, WriteNumberText(buf, value));
}

std::string NumberText(float value) {
    std::string s;
    AppendNumberText(s, value);
    return s;
}

std::string NumberText(int32_t value) {
    std::string s;
    if (value >= 0) s += ' ';
    AppendPlainText(s, value);
    return s;
}

void AppendLocaleNumberText(std::string& out, float value, char decimalSeparator) {
    char buf[kNumberTextBuffer];
    out.append(buf, WriteLocaleNumberText(buf, value, decimalSeparator));
}

std::string LocaleNumberText(float value, char decimalSeparator) {
    std::string s;
    AppendLocaleNumberText(s, value, decimalSeparator);
    return s;
}

void AppendPlainText(std::string& out, int64_t value) {
    char buf[kNumberTextBuffer];
    out.append(buf, WritePlainText(buf, value));
}

std::string PlainText(int64_t value) {
    std::string s;
    AppendPlainText(s, value);
    return s;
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
