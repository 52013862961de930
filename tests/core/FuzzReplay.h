// Replaying what the fuzz targets found and started from.
#pragma once

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dirent.h>
#include <string>

namespace vexlor::test {

// Runs `keepsPromises` on every input a fuzz target ever failed on (kept in
// tests/data/fuzz/<target>/) and on its seed files (fuzz/seeds/<target>/); each must pass.
template <typename Check>
void ReplaySavedFuzzInputs(const std::string& target, Check keepsPromises) {
    const std::string folders[] = {std::string(VEXLOR_TEST_DATA_DIR) + "/fuzz/" + target,
                                   std::string(VEXLOR_TEST_DATA_DIR) + "/../../fuzz/seeds/" + target};
    int replayed = 0;
    for (const std::string& folder : folders) {
        DIR* d = ::opendir(folder.c_str());
        if (d == nullptr) continue;
        while (const struct dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == ".." || name == "README.md") continue;
            const std::string bytes = ReadFile(folder + "/" + name);
            EXPECT_TRUE(keepsPromises(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
                << folder << "/" << name;
            ++replayed;
        }
        ::closedir(d);
    }
    EXPECT_GT(replayed, 0) << "no kept inputs or seeds for " << target;
}

}  // namespace vexlor::test
