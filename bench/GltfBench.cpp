// glTF export and import of the largest practical model, beside one plain write call of
// the same .glb bytes: what the container library costs over the file itself.
#include "BenchModels.h"
#include "TempDir.h"

#include "io/GltfExport.h"
#include "io/GltfImport.h"

#include <benchmark/benchmark.h>


namespace {

using namespace vexlor;

// Reference files made once and shared: the .glb and .gltf the import benchmarks read, and the
// .glb bytes the plain writes copy. ExportTo passes only a path, so the binary and JSON benchmarks
// differ only by the file name given.
struct GltfFiles {
    test::TempDir dir;
    std::string glb, gltf;
    std::string glbBytes;
    GltfFiles() {
        glb = dir.File("largest.glb");
        gltf = dir.File("largest.gltf");
        // Both files come from the one shared loaded model, so import and plain write work on
        // exactly what the export produced.
        ExportGltf(bench::LargestLoaded(), glb);
        ExportGltf(bench::LargestLoaded(), gltf);
        glbBytes = test::ReadFile(glb);
    }
};

// Built on first use. Each benchmark calls Files() before its timed loop, so the setup exports are
// never timed.
GltfFiles& Files() {
    static GltfFiles f;
    return f;
}

// The file is read after the loop, so the size is what the last iteration wrote. For example, a 3
// MB file over 20 iterations reports 60 MB processed.
void SetFileBytes(benchmark::State& state, const std::string& path) {
    const size_t bytes = test::ReadFile(path).size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// The whole export: build, temporary file, flush, rename.
void ExportTo(benchmark::State& state, const std::string& path, bool polygonColours) {
    GltfExportOptions options;
    options.polygonColours = polygonColours;
    // Every iteration overwrites the same path, so only one output file exists at any time.
    for (auto _ : state)
        if (!ExportGltf(bench::LargestLoaded(), path, options).ok) state.SkipWithError("export failed");
    SetFileBytes(state, path);
}

void BM_ExportGltfBinary(benchmark::State& state) { ExportTo(state, Files().dir.File("out.glb"), false); }
BENCHMARK(BM_ExportGltfBinary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportGltfJson(benchmark::State& state) { ExportTo(state, Files().dir.File("out.gltf"), false); }
BENCHMARK(BM_ExportGltfJson)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportGltfPolygonColours(benchmark::State& state) { ExportTo(state, Files().dir.File("pc.glb"), true); }
BENCHMARK(BM_ExportGltfPolygonColours)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the .glb bytes alone, without the file.
void BM_GltfBytesInMemory(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes, refusal;
        // Fresh strings each pass mean the buffer growth is timed too. The refusal text is not
        // looked at.
        BuildGltf(bench::LargestLoaded(), "largest", GltfContainer::Binary, {}, bytes, refusal);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_GltfBytesInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void ImportFrom(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        // A new Model each pass, so every import starts empty and its teardown falls inside the
        // timing.
        Model m;
        if (!ImportGltf(path, m).ok) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(m.VertexPool.data());
    }
    SetFileBytes(state, path);
}

void BM_ImportGltfBinary(benchmark::State& state) { ImportFrom(state, Files().glb); }
BENCHMARK(BM_ImportGltfBinary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportGltfJson(benchmark::State& state) { ImportFrom(state, Files().gltf); }
BENCHMARK(BM_ImportGltfJson)->Unit(benchmark::kMillisecond)->UseRealTime();

// The .glb bytes written with one write call, with and without the flush to disk.
void PlainWrite(benchmark::State& state, bool flush) {
    // A separate file name keeps largest.glb intact for the import benchmarks.
    const std::string out = Files().dir.File("plain.glb");
    const std::string& bytes = Files().glbBytes;
    bench::PlainWriteLoop(state, out, bytes, flush);
    SetFileBytes(state, out);
}

void BM_PlainWriteGlbBytes(benchmark::State& state) { PlainWrite(state, false); }
BENCHMARK(BM_PlainWriteGlbBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainWriteGlbBytesFsync(benchmark::State& state) { PlainWrite(state, true); }
BENCHMARK(BM_PlainWriteGlbBytesFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
