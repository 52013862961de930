/*
 * Decides which views must be built again by comparing the present state with what each view was
 * last drawn from. It keeps one byte copy of the vertex and polygon pools, which all four views
 * read, and a second copy of the colour, edge and unknown pools, which only Output reads. For each
 * area it packs the scalar values the view reads into 32-bit words through Values and keeps them
 * in values_. Compare sets stale_ for any area whose pools or words differ and records what it
 * saw. Only Drawn clears stale_ again.
 */
#include "views/FrameInputs.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace vexlor {

namespace {

// A pool seen as raw bytes, with its length in bytes. data() of an empty vector may be null, so
// the comparisons and copies below never pass data to memcmp or memcpy when size is 0.
struct PoolBytes {
    const unsigned char* data;
    uint64_t size;
};

template <typename T>
PoolBytes BytesOf(const std::vector<T>& pool) {
    // The records have the file's layout without padding, so equal bytes are equal entries.
    static_assert(std::is_trivially_copyable<T>::value, "pools are compared as bytes");
    // The length is the entry count times sizeof(T): 10 entries of 8 bytes give 80.
    return {reinterpret_cast<const unsigned char*>(pool.data()), pool.size() * sizeof(T)};
}

// True when the pools differ from `kept`, which then takes their present bytes: each
// pool's length followed by its entries.
bool PoolsChanged(std::initializer_list<PoolBytes> pools, std::vector<unsigned char>& kept) {
    // at walks the layout of kept, which holds for each pool an 8-byte length followed by its
    // bytes. Two pools of 12 and 0 bytes take 8 + 12 + 8 = 28 bytes.
    size_t at = 0;
    bool same = true;
    for (const PoolBytes& p : pools) {
        // The bounds test comes first so memcmp never reads past kept. Once same is false, &&
        // skips the rest, and the loop only advances at, which ends as the total size the rewrite
        // below needs.
        same = same && at + sizeof p.size + p.size <= kept.size() &&
               std::memcmp(kept.data() + at, &p.size, sizeof p.size) == 0 &&
               (p.size == 0 || std::memcmp(kept.data() + at + sizeof p.size, p.data, p.size) == 0);
        at += sizeof p.size + p.size;
    }
    // On the first call kept is empty, so the bounds test fails and the pools count as changed.
    // The size test also rejects a kept that holds more than the present layout.
    if (same && at == kept.size()) return false;
    // The whole copy is rewritten in place, not only the pool that differed.
    kept.resize(at);
    at = 0;
    for (const PoolBytes& p : pools) {
        std::memcpy(kept.data() + at, &p.size, sizeof p.size);
        if (p.size > 0) std::memcpy(kept.data() + at + sizeof p.size, p.data, p.size);
        at += sizeof p.size + p.size;
    }
    return true;
}

// Appends each streamed value as exactly one 32-bit word. A float goes in by its bit pattern, so
// 0.0 and -0.0 count as different values.
class Values {
public:
    // Clearing here means the vector reused across areas in Compare holds only the current area's
    // words.
    explicit Values(std::vector<uint32_t>& out) : out_(out) { out_.clear(); }
    Values& operator<<(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        out_.push_back(bits);
        return *this;
    }
    Values& operator<<(uint32_t v) {
        out_.push_back(v);
        return *this;
    }
    // Signed values and bools are converted so that every overload pushes one word; -1 becomes the
    // all-ones word.
    Values& operator<<(int32_t v) { return *this << static_cast<uint32_t>(v); }
    Values& operator<<(bool v) { return *this << static_cast<uint32_t>(v); }

private:
    std::vector<uint32_t>& out_;
};

// What a flat view reads besides the pools: its scale and offsets, the 2D colours, whether
// the outlines take the small model's places, how many records it walks, and the selection
// it highlights.
void FlatValues(ViewArea area, const Model& model, const ViewState& view, const ViewColors& colors,
                const DisplayOptions& options, std::vector<uint32_t>& out) {
    Values v(out);
    // Front and Side have their own cases; Top and any other area take the default. Compare never
    // passes Output here.
    switch (area) {
        case ViewArea::Front: v << view.FrontZoom << view.FrontX << view.FrontY; break;
        case ViewArea::Side: v << view.SideZoom << view.SideY << view.SideZ; break;
        default: v << view.TopZoom << view.TopX << view.TopZ; break;
    }
    // Clr2Dl is read by OutputValues too, so changing it marks all four views stale.
    v << colors.Clr2Db << colors.Clr2Dl << colors.Clr2Ds << (options.optModel == ModelView::Small) << model.PolyCount
      << model.additional << model.SelectedVertex << model.SelectedPolygon;
}

// What the 3D view reads besides the pools.
void OutputValues(const Model& model, const ViewState& view, const ViewColors& colors, const DisplayOptions& options,
                  std::vector<uint32_t>& out) {
    Values v(out);
    v << view.xangle << view.yangle << view.zangle << view.Zoom << view.PosiX << view.PosiY << view.PosiZ;
    v << colors.Clr3Db << colors.Clr3Da << colors.Clr3Ds << colors.Clr2Dl;
    // The enums go in as int32 and then as one word each.
    v << options.Check1 << options.chkBBox << static_cast<int32_t>(options.optModel)
      << static_cast<int32_t>(options.optColor);
    v << model.PolyCount << model.additional << model.value3 << model.SelectedVertex << model.SelectedPolygon
      << model.SelectedVertexColor << model.SelectedPolygonColor;
    // The bounding box is read only here, so changing it redraws only the 3D view.
    const BoundingBox& b = model.BoundingBox;
    v << b.maxX << b.maxY << b.maxZ << b.minX << b.minY << b.minZ;
}

}  // namespace

void FrameInputs::Compare(const Model& model, const ViewState& view, const ViewColors& colors,
                          const DisplayOptions& options) {
    // Both comparisons are separate statements and always run, so each copy stays current even
    // when the other reports a change.
    const bool shared = PoolsChanged({BytesOf(model.VertexPool), BytesOf(model.PolygonPool)}, sharedPools_);
    const bool output = PoolsChanged({BytesOf(model.VertexColorPool), BytesOf(model.PolygonColorPool),
                                      BytesOf(model.EdgePool), BytesOf(model.UnknownPool)},
                                     outputPools_);

    // After a swap, now holds the previous area's old words; the next call to a values function
    // clears them.
    std::vector<uint32_t> now;
    now.reserve(32);
    for (ViewArea area : {ViewArea::Front, ViewArea::Side, ViewArea::Top, ViewArea::Output}) {
        if (area == ViewArea::Output) OutputValues(model, view, colors, options, now);
        else FlatValues(area, model, view, colors, options, now);
        std::vector<uint32_t>& kept = values_[Index(area)];
        // A change in the vertex or polygon pools marks every view; a change in the output-only
        // pools marks only Output.
        bool changed = shared || (area == ViewArea::Output && output);
        if (now != kept) {
            // The swap keeps the new words without copying them.
            kept.swap(now);
            changed = true;
        }
        // stale_ is only ever set here, so a view changed and then changed back before drawing
        // still counts as stale until Drawn.
        if (changed) stale_[Index(area)] = true;
    }
}

}  // namespace vexlor
