// The three exports of the largest practical model, beside one plain write call of the
// same RAW bytes: how much of an export is building the text and how much is the file.
#include "BenchModels.h"
#include "TempDir.h"

#include "io/LwoExport.h"
#include "io/RawExport.h"
#include "io/ThreeDFExport.h"
#include "model/PFile.h"

#include <benchmark/benchmark.h>


namespace {

using namespace vexlor;

struct LargestLoaded {
    test::TempDir dir;
    Model model;
    LargestLoaded() {
        const std::string bytes = bench::LargestModel().Bytes();
        MemoryByteSource src(bytes.data(), bytes.size());
        ReadPFrom(src, model);
    }
};

LargestLoaded& Largest() {
    static LargestLoaded f;
    return f;
}

void SetOutputBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

using ExportFunction = CommandOutcome (*)(const Model&, const std::string&);

// Each export builds its file in memory, writes it to a temporary file, flushes that to
// disk and renames it over the target.
void ExportToFile(benchmark::State& state, ExportFunction run, const char* name) {
    LargestLoaded& f = Largest();
    const std::string out = f.dir.File(name);
    for (auto _ : state) {
        if (!run(f.model, out).ok) state.SkipWithError("export failed");
    }
    SetOutputBytes(state, static_cast<size_t>(test::ReadFile(out).size()));
}

void BM_ExportRaw(benchmark::State& state) { ExportToFile(state, ExportRaw, "largest.raw"); }
BENCHMARK(BM_ExportRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Export3DF(benchmark::State& state) { ExportToFile(state, Export3DF, "largest.3df"); }
BENCHMARK(BM_Export3DF)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportLWO(benchmark::State& state) { ExportToFile(state, ExportLWO, "largest.lwo"); }
BENCHMARK(BM_ExportLWO)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the RAW text alone, without the file.
void BM_RawTextInMemory(benchmark::State& state) {
    LargestLoaded& f = Largest();
    size_t size = 0;
    for (auto _ : state) {
        const std::string text = RawText(f.model, "largest.raw");
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetOutputBytes(state, size);
}
BENCHMARK(BM_RawTextInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes written with one write call, with and without the flush to disk: the
// floor the exports are measured against, in the same run.
void PlainWrite(benchmark::State& state, const std::string& text, bool flush) {
    LargestLoaded& f = Largest();
    const std::string out = f.dir.File("plain.txt");
    bench::PlainWriteLoop(state, out, text, flush);
    SetOutputBytes(state, text.size());
}

const std::string& RawBytes() {
    static const std::string text = RawText(Largest().model, Largest().dir.File("largest.raw"));
    return text;
}

const std::string& ThreeDFBytes() {
    static const std::string text = ThreeDFText(Largest().model);
    return text;
}

void BM_PlainWriteRawBytes(benchmark::State& state) { PlainWrite(state, RawBytes(), false); }
BENCHMARK(BM_PlainWriteRawBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainWriteRawBytesFsync(benchmark::State& state) { PlainWrite(state, RawBytes(), true); }
BENCHMARK(BM_PlainWriteRawBytesFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainWrite3DFBytes(benchmark::State& state) { PlainWrite(state, ThreeDFBytes(), false); }
BENCHMARK(BM_PlainWrite3DFBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainWrite3DFBytesFsync(benchmark::State& state) { PlainWrite(state, ThreeDFBytes(), true); }
BENCHMARK(BM_PlainWrite3DFBytesFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's own safe write of the RAW bytes alone (temporary file, flush, rename, flush
// of the folder): what an export costs beyond building its text.
void BM_ReplaceFileRawBytes(benchmark::State& state) {
    const std::string out = Largest().dir.File("replaced.raw");
    for (auto _ : state) {
        if (!ReplaceFile(out, RawBytes()).ok) state.SkipWithError("write failed");
    }
    SetOutputBytes(state, RawBytes().size());
}
BENCHMARK(BM_ReplaceFileRawBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
