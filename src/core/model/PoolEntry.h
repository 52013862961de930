// The entry of a pool at an index that may come from a file or a user: nullptr when the
// index lies outside the pool, so that no command reads or writes past either end.
#pragma once

#include <cstdint>
#include <vector>

namespace vexlor {

template <typename T>
T* EntryAt(std::vector<T>& pool, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(pool.size())) return nullptr;
    return &pool[static_cast<size_t>(index)];
}

template <typename T>
const T* EntryAt(const std::vector<T>& pool, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(pool.size())) return nullptr;
    return &pool[static_cast<size_t>(index)];
}

}  // namespace vexlor
