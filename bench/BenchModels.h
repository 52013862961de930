// The models the benchmarks work on, built in code, and the plain write they are measured against.
#pragma once

#include "PFileBuilder.h"
#include "model/PFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace vexlor::bench {

// The largest model the format's 16-bit indices practically allow.
inline test::PFileBuilder LargestModel() {
    test::PFileBuilder b = test::PFileBuilder::Counts(32767, 0, 0, 30000, 32768, 1);
    b.Fill();
    return b;
}

// The largest model as the .p reader makes it, read once.
inline const Model& LargestLoaded() {
    static const Model model = [] {
        const std::string bytes = LargestModel().Bytes();
        MemoryByteSource src(bytes.data(), bytes.size());
        Model m;
        ReadPFrom(src, m);
        return m;
    }();
    return model;
}

// What every export is measured against: `bytes` written to `path` with one write call,
// with or without the flush to disk.
inline void PlainWriteLoop(benchmark::State& state, const std::string& path, const std::string& bytes, bool flush) {
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (flush) ::fsync(fd);
        ::close(fd);
        if (n != static_cast<ssize_t>(bytes.size())) state.SkipWithError("short write");
    }
}

}  // namespace vexlor::bench
