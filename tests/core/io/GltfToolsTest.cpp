// Two readers of glTF that are not Vexlor's look at its exports: the Khronos validator
// (run by node from tests/tools, installed by scripts/install-test-tools) finds no error,
// and assimp reads as many vertices and faces as the export wrote.
#include "io/GltfExport.h"
#include "io/IoTestSupport.h"

#include <cstdio>
#include <memory>

namespace vexlor::test {
namespace {

struct Ran {
    int status = -1;
    std::string out;
};

Ran RunShell(const std::string& command) {
    Ran r;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0) r.out.append(buf, n);
    const int st = ::pclose(pipe.release());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

bool Installed(const std::string& program) { return RunShell("command -v " + program).status == 0; }

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The exports the tools read: each fixture in both forms and with polygon colours, with the
// vertex and face counts written.
struct Exported {
    std::string path;
    size_t vertices, faces;
};

std::vector<Exported> WriteExports(const TempDir& dir) {
    std::vector<std::pair<std::string, Model>> models;
    models.emplace_back("small", LoadedModel(PFileBuilder::Counts(12, 4, 0, 9, 10).Fill()));
    models.emplace_back("value3", LoadedModel(PFileBuilder::Counts(14, 0, 10, 0, 8).Fill()));
    Model outside = LoadedModel(PFileBuilder::Counts(4, 0, 0, 0, 2).Fill());
    outside.PolygonPool[1].vert3 = 77;  // a corner outside the pool: one more vertex
    models.emplace_back("outside", outside);
    // The largest model the benchmarks work on (bench/BenchModels.h).
    models.emplace_back("largest", LoadedModel(PFileBuilder::Counts(32767, 0, 0, 30000, 32768, 1).Fill()));
    std::vector<Exported> out;
    for (const auto& [name, m] : models)
        for (const char* ending : {".glb", ".gltf"})
            for (bool polygonColours : {false, true}) {
                GltfExportOptions options;
                options.polygonColours = polygonColours;
                const std::string path = dir.File(name + (polygonColours ? "-pc" : "") + ending);
                EXPECT_TRUE(ExportGltf(m, path, options).ok) << path;
                const size_t faces = static_cast<size_t>(m.PolyCount);
                const size_t vertices =
                    polygonColours ? faces * 3 : m.VertexPool.size() + (name == std::string("outside") ? 1 : 0);
                out.push_back({path, vertices, faces});
            }
    return out;
}

TEST(GltfTools, TheKhronosValidatorFindsNoErrorInTheExports) {
    if (!Installed("node")) GTEST_SKIP() << "node is not installed: the glTF validator cannot run";
    const std::string script = std::string(VEXLOR_TOOLS_DIR) + "/validate-gltf.js";
    ASSERT_TRUE(FileFound(std::string(VEXLOR_TOOLS_DIR) + "/node_modules/gltf-validator/package.json"))
        << "the glTF validator is missing: run scripts/install-test-tools";
    TempDir dir;
    std::string command = "node " + Quoted(script);
    for (const Exported& e : WriteExports(dir)) command += " " + Quoted(e.path);
    const Ran r = RunShell(command);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find(" 0 errors"), r.out.find(" errors") - 2) << r.out;
}

TEST(GltfTools, AssimpReadsAsManyVerticesAndFacesAsWereWritten) {
    ASSERT_TRUE(Installed("assimp")) << "assimp is missing: run scripts/install-deps (assimp-utils)";
    TempDir dir;
    for (const Exported& e : WriteExports(dir)) {
        SCOPED_TRACE(e.path);
        // --raw: no joining of vertices, so the counts are those of the file.
        const Ran r = RunShell("assimp info " + Quoted(e.path) + " --raw");
        ASSERT_EQ(r.status, 0) << r.out;
        const auto count = [&](const std::string& label) {
            const size_t at = r.out.find("\n" + label + ":");
            return at == std::string::npos ? -1L : std::stol(r.out.substr(at + label.size() + 2));
        };
        EXPECT_EQ(count("Vertices"), static_cast<long>(e.vertices)) << r.out;
        EXPECT_EQ(count("Faces"), static_cast<long>(e.faces)) << r.out;
    }
}

}  // namespace
}  // namespace vexlor::test
