// Reading pools of records from a byte source, as the .p reader, the import and the
// converter read theirs: past the end of the source the records stay zero.
#pragma once

#include "model/ErrorCodes.h"
#include "model/FileAccess.h"
#include "model/PFile.h"

#include <cstdint>
#include <vector>

namespace vexlor {

// Fills `pool` from `offset`. False with the error code set when the offset lies before
// the source's start or the source fails.
template <typename T>
bool ReadRecords(ByteSource& src, int32_t offset, std::vector<T>& pool, int32_t& code) {
    if (pool.empty()) return true;
    if (offset < 0) {
        code = kErrBadRecordNumber;
        return false;
    }
    if (!src.ReadAt(offset, pool.data(), pool.size() * sizeof(T))) {
        code = src.ErrorCode();
        return false;
    }
    return true;
}

// A count no pool may hold: the readers refuse it before allocating.
inline bool AbovePoolBound(int32_t count) { return count > kMaxPoolEntries; }

// The five counts the program interprets, as a header holds them.
struct HeaderCounts {
    int32_t additional, numverts, value3, numlines, numpolys;
};

inline HeaderCounts CountsOf(const PHeader& h) {
    return {h.words[PHeader::kAdditional], h.words[PHeader::kNumVerts], h.words[PHeader::kValue3],
            h.words[PHeader::kNumLines], h.words[PHeader::kNumPolys]};
}

// Copies the header's counts into whatever holds them beside it (the model, the
// converter's tables).
template <typename Holder>
void TakeCounts(Holder& m) {
    const HeaderCounts c = CountsOf(m.Header);
    m.additional = c.additional;
    m.numverts = c.numverts;
    m.value3 = c.value3;
    m.numlines = c.numlines;
    m.numpolys = c.numpolys;
}

}  // namespace vexlor
