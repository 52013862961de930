/*
 * Shifts a chosen range of colour entries by a signed amount per red, green and blue channel,
 * clamping and rounding each result into a byte. The layout builds the dialog view with its
 * spinners, and the spinner functions take and return PatchSpinners by value so that the From and
 * To limits keep following each other. CheckPatchAmounts is meant to pass before PatchColors
 * changes a pool. PatchPreviewColors clamps its amounts itself and patches a copy. Both reach the
 * entries through PatchSpan and Patch.
 */
#include "editing/ColorPatch.h"

#include "editing/LeadingNumber.h"

#include <algorithm>
#include <cmath>

namespace vexlor {

namespace {

constexpr const char* kChannels[3] = {"Red", "Green", "Blue"};

// Index 0 is red, 1 is green and anything else is blue, so Patch only passes 0 to 2.
uint8_t* Channel(ColorEntry& c, size_t channel) {
    switch (channel) {
        case 0: return &c.red;    // byte 2
        case 1: return &c.green;  // byte 1
        default: return &c.blue;  // byte 0
    }
}

// Worked cases: byte 200 shifted by +60.5 gives 260.5 and so 255. Byte 10 shifted by +2.5 gives
// 12.5, which rounds to 12.
uint8_t Shifted(uint8_t byte, double amount, int sign) {
    const double v = byte + amount * sign;
    if (v < 0) return 0;
    if (v > 255) return 255;
    return static_cast<uint8_t>(std::nearbyint(v));  // the default rounding: halves to even
}

// The entries a patch of `count` offered entries may touch in a pool of `size`: From to To,
// never outside either. Empty (first > last) when nothing is left.
struct Span {
    int64_t first;
    int64_t last;
};
// Worked case: From 2, To 10, count 8 and a pool of 6 give end 6 and the span 2 to 5. A negative
// From starts at 0. A count of 0 makes last -1, so the span is empty.
Span PatchSpan(const ColorPatchSettings& s, int32_t count, size_t size) {
    const int64_t end = std::min<int64_t>(count, static_cast<int64_t>(size));
    return {std::max<int64_t>(s.From, 0), std::min<int64_t>(s.To, end - 1)};
}

// The span is inclusive. Plus[k] chooses whether channel k is raised or lowered by its amount.
void Patch(std::vector<ColorEntry>& pool, int32_t count, const ColorPatchSettings& s,
           const std::array<double, 3>& amounts) {
    const Span span = PatchSpan(s, count, pool.size());
    for (int64_t i = span.first; i <= span.last; ++i)
        for (size_t k = 0; k < 3; ++k) {
            uint8_t* byte = Channel(pool[static_cast<size_t>(i)], k);
            *byte = Shifted(*byte, amounts[k], s.Plus[k] ? 1 : -1);
        }
}

}  // namespace

// Only digits, a point, the locale's separator and backspace can be typed. There is no minus sign,
// because each channel's direction comes from Plus.
ColorPatchView ColorPatchLayout(PatchPool pool, int32_t count, char decimalSeparator) {
    ColorPatchView view;
    const bool vertex = pool == PatchPool::VertexColors;
    view.name = vertex ? "diaCP" : "diaCP2";
    view.caption = vertex ? "Vexlor Color Patch - Vertex-Color-Pool" : "Vexlor Color Patch - Polygon-Color-Pool";
    view.cancelCaption = vertex ? "&Cancel" : "&Chancel";
    view.width = 5430;
    view.height = vertex ? 1950 : 1935;
    view.spinners = OpenPatchSpinners(count);
    view.typable = std::string("0123456789.") + decimalSeparator + '\b';
    return view;
}

// For count 5, ToMax and FromMax start at 4. Moving To to 4 then lowers FromMax to 3 when FromMin
// is 0. A count of 0 or 1 gives ToMax 0.
PatchSpinners OpenPatchSpinners(int32_t count) {
    PatchSpinners s;
    s.ToMax = std::max(count - 1, 0);
    s.FromMax = s.ToMax;
    // Setting UpDown2 to its maximum runs its change handling, which limits UpDown1.
    return MoveToSpinner(s, s.ToMax);
}

PatchSpinners MoveFromSpinner(PatchSpinners s, int32_t value) {
    // The upper bound is raised to at least the lower one because std::clamp needs low <= high. To
    // itself is not moved here, only its minimum. With From 2 and ToMax 4, ToMin becomes 3.
    s.From = std::clamp(value, s.FromMin, std::max(s.FromMax, s.FromMin));
    s.ToMin = std::min(s.From + 1, s.ToMax);
    return s;
}

PatchSpinners MoveToSpinner(PatchSpinners s, int32_t value) {
    // From is pulled down to the new FromMax when it lies above it, so the range stays ordered.
    s.To = std::clamp(value, s.ToMin, std::max(s.ToMax, s.ToMin));
    // With one entry the range can only be 0 to 0; otherwise the first stays below the last.
    s.FromMax = std::max(s.To - 1, s.FromMin);
    s.From = std::min(s.From, s.FromMax);
    return s;
}

double PatchAmount(const std::string& text, char decimalSeparator) {
    return LeadingNumber(WithDecimalPoint(text, decimalSeparator));
}

std::optional<MessageBox> CheckPatchAmounts(const ColorPatchSettings& settings, char decimalSeparator) {
    for (size_t k = 0; k < 3; ++k) {
        const double a = PatchAmount(settings.Amounts[k], decimalSeparator);
        // A negative amount is refused here. So is a non-number, because it fails both
        // comparisons.
        if (a >= 0 && a <= 255) continue;
        return MessageBox{"Incorrect Value!",
                          std::string("The Value of ") + kChannels[k] + " in incorrect! Enter a value between 0 and 255!",
                          MessageIcon::Error, MessageButtons::Ok};
    }
    return std::nullopt;
}

// No check happens here. Callers run CheckPatchAmounts first, so every amount lies within 0 to
// 255.
void PatchColors(std::vector<ColorEntry>& pool, int32_t count, const ColorPatchSettings& settings,
                 char decimalSeparator) {
    std::array<double, 3> amounts{};
    for (size_t k = 0; k < 3; ++k) amounts[k] = PatchAmount(settings.Amounts[k], decimalSeparator);
    Patch(pool, count, settings, amounts);
}

void PatchPreviewColors(std::vector<ColorEntry>& preview, const std::vector<ColorEntry>& pool, int32_t count,
                        const ColorPatchSettings& settings, char decimalSeparator) {
    // The whole pool is copied on every call, so entries outside the span appear unchanged in the
    // preview.
    preview = pool;
    std::array<double, 3> amounts{};
    for (size_t k = 0; k < 3; ++k) {
        const double a = PatchAmount(settings.Amounts[k], decimalSeparator);
        amounts[k] = a >= 0 ? std::min(a, 255.0) : 0.0;  // also an infinity or a non-number
    }
    Patch(preview, count, settings, amounts);
}

// Starting at 0, the angle runs 1, 2 and so on up to 360. The step after 360 reaches 361 and
// resets to 0.
void AdvanceSpin(DiaCP& dialog) {
    dialog.SpinAngle += 1.0f;
    if (dialog.SpinAngle > 360.0f) dialog.SpinAngle = 0.0f;
}

}  // namespace vexlor
