// The seven-digit texts are found with a multiplication and written by hand; the library's
// general format is the reference they must match byte for byte, over every kind of float.
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace vexlor {
namespace {

float FromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The export form as it was built from the library's text, one string at a time.
std::string ExportFormByLibrary(float value) {
    std::string s = SevenDigitsByLibrary(value);
    if (s[0] == '-') {
        if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
        return s;
    }
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    return " " + s;
}

// Checks every form of each value; stops after a few reports so a broken build is readable.
void ExpectAllFormsMatch(const std::vector<float>& values) {
    int reported = 0;
    for (const float v : values) {
        const std::string expected = SevenDigitsByLibrary(v);
        const std::string fast = SevenDigits(v);
        std::string appended = "x";
        AppendNumberText(appended, v);
        std::string comma = expected;
        for (char& c : comma)
            if (c == '.') c = ',';
        const bool same = fast == expected && NumberText(v) == ExportFormByLibrary(v) &&
                          appended == "x" + ExportFormByLibrary(v) && LocaleNumberText(v, '.') == expected &&
                          LocaleNumberText(v, ',') == comma;
        if (!same && reported++ < 10) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            ADD_FAILURE() << "bits 0x" << std::hex << bits << ": fast \"" << fast << "\", library \"" << expected
                          << "\", export \"" << NumberText(v) << "\"";
        }
    }
    EXPECT_EQ(reported, 0);
}

TEST(NumberTextFastPath, RandomBitPatternsMatchTheLibrary) {
    std::mt19937 rng(20240611);
    std::vector<float> values;
    for (int i = 0; i < 1000000; ++i) values.push_back(FromBits(static_cast<uint32_t>(rng())));
    ExpectAllFormsMatch(values);
}

TEST(NumberTextFastPath, ModelSizedDecimalsMatchTheLibrary) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-5000.0f, 5000.0f);
    std::vector<float> values;
    for (int i = 0; i < 300000; ++i) values.push_back(coordinate(rng));
    for (int i = -20000; i <= 20000; ++i) {
        values.push_back(static_cast<float>(i) / 1000.0f);
        values.push_back(static_cast<float>(i) * 0.1f);
        values.push_back(static_cast<float>(i) / 3.0f);
    }
    ExpectAllFormsMatch(values);
}

TEST(NumberTextFastPath, PowersOfTenAndTheirNeighboursMatchTheLibrary) {
    std::vector<float> values;
    for (int k = -45; k <= 38; ++k) {
        const float p = static_cast<float>(std::pow(10.0, k));
        float down = p, up = p;
        for (int step = 0; step < 16; ++step) {
            values.push_back(down);
            values.push_back(up);
            values.push_back(-up);
            down = std::nextafter(down, 0.0f);
            up = std::nextafter(up, std::numeric_limits<float>::infinity());
        }
        // Just below the next power of ten the seventh digit rounds up into it.
        values.push_back(static_cast<float>(9.9999995 * std::pow(10.0, k)));
        values.push_back(static_cast<float>(9.9999994 * std::pow(10.0, k)));
    }
    ExpectAllFormsMatch(values);
}

TEST(NumberTextFastPath, ExactHalfwayValuesRoundToEvenAsTheLibraryDoes) {
    std::vector<float> values;
    // k + 0.5 is exact for every k below 2^23, and halfway at seven digits from 1E+06 up.
    for (int k = 1000000; k < 8388608; k += 37) values.push_back(static_cast<float>(k) + 0.5f);
    // Eight-digit integers ending in 5 are exact below 2^24 and halfway at seven digits.
    for (int k = 10000005; k < 16777216; k += 10) values.push_back(static_cast<float>(k));
    values.push_back(0.5f);
    values.push_back(1234567.5f);
    values.push_back(1234568.5f);
    values.push_back(9999999.5f);
    values.push_back(-12345675.0f);
    ExpectAllFormsMatch(values);
}

TEST(NumberTextFastPath, SpecialValuesMatchTheLibrary) {
    const std::vector<float> values = {
        0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
        FromBits(0x007FFFFF), 1e-4f, 9.99999e-5f, 1e7f, 9999999.0f, 1e-5f, 0.0001f};
    ExpectAllFormsMatch(values);
}

TEST(NumberTextFastPath, AppendingAddsToWhatIsThere) {
    std::string s = "a";
    AppendNumberText(s, -0.5f);
    AppendLocaleNumberText(s, 2.25f, ',');
    AppendPlainText(s, -7);
    EXPECT_EQ(s, "a-.52,25-7");
}

}  // namespace
}  // namespace vexlor
