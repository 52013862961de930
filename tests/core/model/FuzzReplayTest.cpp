// Replays the inputs kept from fuzzing the .p reader, and its seed files.
#include "model/PFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>

namespace vexlor {
namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (struct dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != ".." && name != "README.md") files.push_back(folder + "/" + name);
        }
        ::closedir(d);
    }
    return files;
}

TEST(FuzzReplay, ReadPEndsLoadedOrClearedOnEveryKeptInput) {
    std::vector<std::string> inputs = FilesIn(std::string(VEXLOR_TEST_DATA_DIR) + "/fuzz/ReadPFuzz");
    for (const auto& f : FilesIn(std::string(VEXLOR_TEST_DATA_DIR) + "/../../fuzz/seeds/ReadPFuzz"))
        inputs.push_back(f);
    ASSERT_GE(inputs.size(), 2u);
    for (const std::string& path : inputs) {
        SCOPED_TRACE(path);
        const std::string bytes = test::ReadFile(path);
        Model m;
        MemoryByteSource src(bytes.data(), bytes.size());
        const CommandOutcome r = ReadPFrom(src, m);
        if (r.ok) {
            EXPECT_LE(m.PolyCount, m.numpolys);
            EXPECT_EQ(m.PolygonPool.size(), static_cast<size_t>(m.numpolys));
            EXPECT_EQ(m.VertexColorPool.size(), static_cast<size_t>(m.additional));
        } else {
            ASSERT_TRUE(r.message.has_value());
            EXPECT_TRUE(m.VertexPool.empty());
            EXPECT_EQ(m.additional, 0);
        }
    }
}

}  // namespace
}  // namespace vexlor
