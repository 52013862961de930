// What each view's last frame was drawn from. The redraw tick compares the present state
// with it and builds a view's frame again only when something that frame is drawn from has
// changed, so a still window costs next to nothing even with the largest model open.
//
// The inputs are compared, not announced: a command that changes the model, a view value,
// the selection, a colour or an option is seen at the next tick without having to mark
// anything, however it made the change.
#pragma once

#include "model/Model.h"
#include "ports/UiPort.h"
#include "views/ViewColors.h"
#include "views/ViewState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexlor {

class FrameInputs {
public:
    // Compares the present state with the one the views were last drawn from and marks
    // every view whose frame would come out differently as stale. What was seen is
    // remembered, so a change marks its views once.
    void Compare(const Model& model, const ViewState& view, const ViewColors& colors, const DisplayOptions& options);

    // The view's picture may no longer match the state last compared.
    bool Stale(ViewArea area) const { return stale_[Index(area)]; }

    // The view was handed a frame built from the state last compared.
    void Drawn(ViewArea area) { stale_[Index(area)] = false; }

    // Every view is stale: what they show was not drawn from the model (a cleared view).
    void ForgetAll() { stale_.fill(true); }

private:
    static size_t Index(ViewArea area) { return static_cast<size_t>(area); }

    // The bytes of the pools the flat views read (vertices and polygon records), and of
    // those only the 3D view reads besides (colours, edges, the unknown values).
    std::vector<unsigned char> sharedPools_;
    std::vector<unsigned char> outputPools_;
    // The small values each view is drawn from, as bit patterns (a float compares by its
    // bits: the same bits draw the same picture), by ViewArea.
    std::array<std::vector<uint32_t>, 4> values_;
    std::array<bool, 4> stale_{true, true, true, true};
};

}  // namespace vexlor
