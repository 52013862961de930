// Reading and writing the largest practical .p file, beside a plain read and write of
// the same number of bytes.
#include "BenchModels.h"
#include "TempDir.h"

#include "model/PFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace vexlor;

// Holds the largest model's bytes and the path of a copy written into a temporary folder. Every
// benchmark here reports this same byte count per pass, so their throughput figures compare
// directly.
struct LargestFile {
    test::TempDir dir;
    std::string bytes = bench::LargestModel().Bytes();
    std::string path = dir.Write("largest.p", bytes);
};

// The function-local static builds the bytes and writes the file on first use only, so that work
// stays outside every timed loop and all six benchmarks share one file and one folder.
LargestFile& Largest() {
    static LargestFile f;
    return f;
}

void BM_PlainRead(benchmark::State& state) {
    LargestFile& f = Largest();
    // The buffer is exactly the file's size, so one read call can take the whole file. It is
    // allocated before the loop so that only open, read and close are timed.
    std::string buf(f.bytes.size(), '\0');
    for (auto _ : state) {
        const int fd = ::open(f.path.c_str(), O_RDONLY);
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

void BM_ReadP(benchmark::State& state) {
    LargestFile& f = Largest();
    Model m;
    for (auto _ : state) {
        // The same Model is read into on each pass; DoNotOptimize on its vertex data keeps the
        // read from being treated as unused.
        const CommandOutcome r = ReadP(f.path, m);
        // A failed read marks the run as an error rather than timing a failure path as if it were
        // a read.
        if (!r.ok) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(m.VertexPool.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_ReadP)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
    LargestFile& f = Largest();
    const std::string out = f.dir.File("plain.p");
    for (auto _ : state) {
        // O_TRUNC empties the file on each pass, so every pass writes the full byte count into an
        // empty file.
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, f.bytes.data(), f.bytes.size());
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

// SaveNewP flushes the new file to disk before renaming it over the old one; the plain
// write above does not, so the difference is mostly the price of not losing the file.
void BM_SaveNewP(benchmark::State& state) {
    LargestFile& f = Largest();
    Model m;
    // The model is read once before the loop, so only the saving is timed.
    if (!ReadP(f.path, m).ok) state.SkipWithError("read failed");
    const std::string out = f.dir.File("new.p");
    for (auto _ : state) {
        ::unlink(out.c_str());
        const CommandOutcome r = SaveNewP(m, out);
        if (!r.ok) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_SaveNewP)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteFsync(benchmark::State& state) {
    LargestFile& f = Largest();
    const std::string out = f.dir.File("plain-sync.p");
    for (auto _ : state) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, f.bytes.data(), f.bytes.size());
        ::fsync(fd);
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_PlainWriteFsync)->Unit(benchmark::kMicrosecond);

}  // namespace
