// The colour patch dialogs diaCP (vertex colours) and diaCP2 (polygon colours): a range of
// entries shifted by a signed amount per channel, clamped to 0..255. Their layout, the range
// spinners, the amounts' check at "&Patch", the preview's colours and the patch itself.
#pragma once

#include "model/Model.h"
#include "ports/UiPort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

enum class PatchPool { VertexColors, PolygonColors };

// diaCP or diaCP2 offering `count` entries: caption, cancel caption, size and spinners.
ColorPatchView ColorPatchLayout(PatchPool pool, int32_t count, char decimalSeparator);

// The spinners when the dialog opens with `count` entries: the range 0 to count - 1, the
// first spinner up to count - 2, the last one's minimum 0 until the first one moves.
PatchSpinners OpenPatchSpinners(int32_t count);
// UpDown1 moved to `value` (kept within its limits): UpDown2's minimum follows it.
PatchSpinners MoveFromSpinner(PatchSpinners spinners, int32_t value);
// UpDown2 moved to `value`: UpDown1's maximum follows it.
PatchSpinners MoveToSpinner(PatchSpinners spinners, int32_t value);

// The amount boxes' text for one channel read as the patch reads it: its leading decimal
// number (LeadingNumber, with the user's separator taken for the point), 0 when none.
double PatchAmount(const std::string& text, char decimalSeparator);

// "&Patch": red, then green, then blue must lie in 0 to 255; the first that does not is
// refused with its "Incorrect Value!" box.
std::optional<MessageBox> CheckPatchAmounts(const ColorPatchSettings& settings, char decimalSeparator);

// Applies the patch to entries From to To of `pool`, both included, as far as they lie
// within 0 .. count - 1 and the pool: each channel byte + amount x sign, 0 below 0, 255
// above 255, otherwise rounded to the nearest whole number, halves to even. Alpha stays.
void PatchColors(std::vector<ColorEntry>& pool, int32_t count, const ColorPatchSettings& settings,
                 char decimalSeparator);

// UpdatePreview: `preview` becomes a copy of the whole pool, patched over the range as the
// patch would be. An amount the patch would refuse (above 255, no number) is taken within
// 0 to 255, so the preview never fails.
void PatchPreviewColors(std::vector<ColorEntry>& preview, const std::vector<ColorEntry>& pool, int32_t count,
                        const ColorPatchSettings& settings, char decimalSeparator);

// The dialog's own state while it waits.
struct DiaCP {
    PatchPool Pool = PatchPool::VertexColors;
    int32_t Count = 0;                       // the entries offered
    float SpinAngle = 0.0f;                  // the preview's extra turn about z, degrees
    std::vector<ColorEntry> PreviewColors;   // the whole pool, patched for the preview
    bool Open = false;                       // a patch dialog is waiting
};

// One more degree of turn; past 360 it starts again at 0.
void AdvanceSpin(DiaCP& dialog);

}  // namespace vexlor
