/*
 * Removes points that a later identical point would paint over, batch by batch. The inner function
 * walks a Points batch from its end, keeping the first copy of each bit pattern it meets, which is
 * the last one drawn. It finds copies through an open-addressing hash table of indices into the
 * kept list, then reverses that list back into drawing order.
 */
#include "views/Overdraw.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace vexlor {
namespace {

// The hash and the comparison read each vertex as six 32-bit words, so position and colour must
// fill it exactly.
static_assert(sizeof(DrawVertex) == 6 * sizeof(float), "DrawVertex is six floats without padding");

// The words are mixed one by one. Equality is by bits, so 0.0 and -0.0 hash and compare as
// different.
uint64_t HashOf(const DrawVertex& v) {
    uint32_t words[6];
    std::memcpy(words, &v, sizeof words);
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (uint32_t w : words) {
        h ^= w;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

bool SameBits(const DrawVertex& a, const DrawVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void DropOverdrawnPoints(std::vector<DrawVertex>& points) {
    const size_t n = points.size();
    if (n < 2) return;
    // Open addressing over indices into the kept points, walked from the last point back:
    // the first copy met is the last one drawn.
    size_t capacity = 1;
    while (capacity < 2 * n) capacity <<= 1;
    std::vector<uint32_t> slots(capacity, UINT32_MAX);
    std::vector<DrawVertex> kept;
    kept.reserve(n);
    for (size_t i = n; i-- > 0;) {
        const DrawVertex& v = points[i];
        size_t at = static_cast<size_t>(HashOf(v)) & (capacity - 1);
        bool seen = false;
        while (slots[at] != UINT32_MAX) {
            if (SameBits(kept[slots[at]], v)) {
                seen = true;
                break;
            }
            at = (at + 1) & (capacity - 1);
        }
        if (seen) continue;
        slots[at] = static_cast<uint32_t>(kept.size());
        kept.push_back(v);
    }
    // kept runs from the last point drawn to the first; reading it backwards restores drawing
    // order.
    points.assign(kept.rbegin(), kept.rend());
}

}  // namespace

void DropOverdrawnPoints(DrawList& frame) {
    for (DrawBatch& batch : frame.batches)
        if (batch.kind == PrimitiveKind::Points) DropOverdrawnPoints(batch.vertices);
}

}  // namespace vexlor
