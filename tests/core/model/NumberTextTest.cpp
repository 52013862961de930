/*
 * Pins the text forms of numbers: the export form, the list form with either decimal separator,
 * the integer forms, and the reading of typed text back into a float or an int32. The last test
 * ties writing and reading together: a list text, once parsed and written again, must come out the
 * same.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vexlor {
namespace {

// One float with its three expected texts; localeComma is the list form with "," as separator.
struct FloatCase {
    float value;
    const char* numberText;  // export form
    const char* localeDot;   // list form, "." as separator
    const char* localeComma;
};

// The export form puts a space before non-negative values and drops the zero before the point ("
// .5", "-.125"), while the list forms keep it. All forms use seven significant digits and switch
// to E notation from 1E+07 up and below 1E-04, as 9999999 against 1E+07 and .0001 against 1E-05
// show. Negative zero prints as " 0".
TEST(NumberText, FloatForms) {
    const FloatCase cases[] = {
        {2.5f, " 2.5", "2.5", "2,5"},
        {-0.125f, "-.125", "-0.125", "-0,125"},
        {0.0f, " 0", "0", "0"},
        {-0.0f, " 0", "0", "0"},
        {0.5f, " .5", "0.5", "0,5"},
        {-0.25f, "-.25", "-0.25", "-0,25"},
        {-0.75f, "-.75", "-0.75", "-0,75"},
        {3.0f, " 3", "3", "3"},
        {-2.0f, "-2", "-2", "-2"},
        {1.5f, " 1.5", "1.5", "1,5"},
        {0.1f, " .1", "0.1", "0,1"},
        {123456789.0f, " 1.234568E+08", "1.234568E+08", "1,234568E+08"},
        {1234567.0f, " 1234567", "1234567", "1234567"},
        {9999999.0f, " 9999999", "9999999", "9999999"},
        {10000000.0f, " 1E+07", "1E+07", "1E+07"},
        {0.0001f, " .0001", "0.0001", "0,0001"},
        {0.00001f, " 1E-05", "1E-05", "1E-05"},
        {-0.000012345f, "-1.2345E-05", "-1.2345E-05", "-1,2345E-05"},
        {1.0f / 3.0f, " .3333333", "0.3333333", "0,3333333"},
        {2.0f / 3.0f, " .6666667", "0.6666667", "0,6666667"},
        {123.4567891f, " 123.4568", "123.4568", "123,4568"},
        {std::numeric_limits<float>::max(), " 3.402823E+38", "3.402823E+38", "3,402823E+38"},
        {1e-40f, " 9.999946E-41", "9.999946E-41", "9,999946E-41"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.numberText) << c.value;
        EXPECT_EQ(LocaleNumberText(c.value, '.'), c.localeDot) << c.value;
        EXPECT_EQ(LocaleNumberText(c.value, ','), c.localeComma) << c.value;
    }
}

// The sign column still holds: " NaN" and " Inf" get the space and "-Inf" the minus, and the list
// form of -Inf is the same.
TEST(NumberText, NotANumberAndInfinityAreNamed) {
    EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), " NaN");
    EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()), " Inf");
    EXPECT_EQ(NumberText(-std::numeric_limits<float>::infinity()), "-Inf");
    EXPECT_EQ(LocaleNumberText(-std::numeric_limits<float>::infinity(), ','), "-Inf");
}

// Integers are written in full. NumberText keeps the export sign column, and PlainText has none.
TEST(NumberText, IntegersInFull) {
    EXPECT_EQ(NumberText(9), " 9");
    EXPECT_EQ(NumberText(-1), "-1");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(INT32_MAX), " 2147483647");
    EXPECT_EQ(NumberText(INT32_MIN), "-2147483648");
    EXPECT_EQ(PlainText(-42), "-42");
    EXPECT_EQ(PlainText(255), "255");
}

// Each parser returns an empty optional when it refuses. Surrounding spaces are trimmed, but
// trailing text, the other separator, a doubled sign, "nan" and values beyond float range are
// refused. ParseLocaleInt32 rounds halves to the even integer and refuses what an int32 cannot
// hold.
TEST(NumberText, ReadingTypedNumbers) {
    EXPECT_EQ(ParseLocaleFloat("1.5", '.'), 1.5f);
    EXPECT_EQ(ParseLocaleFloat(" -2,25 ", ','), -2.25f);
    EXPECT_EQ(ParseLocaleFloat(".5", '.'), 0.5f);
    EXPECT_EQ(ParseLocaleFloat("1E+07", '.'), 1e7f);
    EXPECT_EQ(ParseLocaleFloat("0.013", '.'), 0.013f);
    EXPECT_EQ(ParseLocaleFloat("+3", '.'), 3.0f);
    EXPECT_FALSE(ParseLocaleFloat("", '.'));
    EXPECT_FALSE(ParseLocaleFloat("abc", '.'));
    EXPECT_FALSE(ParseLocaleFloat("1.5x", '.'));
    EXPECT_FALSE(ParseLocaleFloat("1.5", ','));  // "." is not the separator there
    EXPECT_FALSE(ParseLocaleFloat("nan", '.'));
    EXPECT_FALSE(ParseLocaleFloat("1e39", '.'));  // beyond a single
    EXPECT_FALSE(ParseLocaleFloat("--1", '.'));

    EXPECT_EQ(ParseLocaleInt32("2.5", '.'), 2);  // halves to even
    EXPECT_EQ(ParseLocaleInt32("3.5", '.'), 4);
    EXPECT_EQ(ParseLocaleInt32("-2.5", '.'), -2);
    EXPECT_EQ(ParseLocaleInt32("7", '.'), 7);
    EXPECT_FALSE(ParseLocaleInt32("3000000000", '.'));
}

TEST(NumberText, ListTextReadsBackToTheSameFloat) {
    // Seven digits are not always enough to restore a float exactly, but reading the text
    // back and writing it again must be stable: a refresh never drifts.
    for (float v : {0.1f, 1.0f / 3.0f, 123.456f, -98765.43f, 3.4e38f, 1e-30f}) {
        const std::string once = LocaleNumberText(v, ',');
        const auto back = ParseLocaleFloat(once, ',');
        ASSERT_TRUE(back) << once;
        EXPECT_EQ(LocaleNumberText(*back, ','), once);
    }
}

}  // namespace
}  // namespace vexlor
