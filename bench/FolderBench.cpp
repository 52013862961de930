// The folder commands on 200 models, beside plain reads and writes of the same bytes in
// the same run: reading every .p file and writing every output with one write call each.
#include "BenchModels.h"
#include "TempDir.h"

#include "converters/FolderConvert.h"
#include "converters/PtoRaw.h"
#include "io/Gallery.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace vexlor;

constexpr int kFolderFiles = 200;

// 200 models of a few hundred to a thousand polygons, as battle models come, written once.
struct ModelFolder {
    test::TempDir dir;
    std::string in, out;
    std::vector<std::string> names;
    ModelFolder() {
        in = dir.File("in");
        out = dir.File("out");
        ::mkdir(in.c_str(), 0755);
        ::mkdir(out.c_str(), 0755);
        for (int i = 0; i < kFolderFiles; ++i) {
            const int vertices = 200 + (i * 37) % 600, polygons = 300 + (i * 53) % 700;
            char name[16];
            std::snprintf(name, sizeof name, "m%03d.p", i);
            names.push_back(name);
            dir.Write(std::string("in/") + name, test::PFileBuilder::Counts(vertices, 0, 0, 0, polygons).Fill().Bytes());
        }
    }
};

ModelFolder& Folder() {
    static ModelFolder f;
    return f;
}

// What the conversion writes, built once, for the plain writes.
const std::vector<std::string>& RawTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const std::string& name : Folder().names) {
            PtoRawTables tables;
            std::string text;
            ReadPForRaw(Folder().in + "/" + name, name, tables);
            PtoRawText(tables, name, text);
            t.push_back(text);
        }
        return t;
    }();
    return texts;
}

void BM_ConvertFolder200(benchmark::State& state) {
    ModelFolder& f = Folder();
    for (auto _ : state) {
        if (!ConvertFolder(f.in, f.out).ok()) state.SkipWithError("conversion failed");
    }
}
BENCHMARK(BM_ConvertFolder200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Gallery200(benchmark::State& state) {
    ModelFolder& f = Folder();
    const std::string page = f.dir.File("gallery.html");
    for (auto _ : state) {
        GalleryPage result;
        if (!WriteGallery(f.in, page, result).ok) state.SkipWithError("gallery failed");
    }
    state.counters["page_bytes"] = static_cast<double>(test::ReadFile(page).size());
}
BENCHMARK(BM_Gallery200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every input read with one read call, every output written with one write call (and
// flushed, as the program's writes are, in the Fsync variant), one file after another.
void PlainReadWrite(benchmark::State& state, bool flush) {
    ModelFolder& f = Folder();
    const std::vector<std::string>& texts = RawTexts();
    std::string buffer;
    for (auto _ : state) {
        for (size_t i = 0; i < f.names.size(); ++i) {
            const int in = ::open((f.in + "/" + f.names[i]).c_str(), O_RDONLY);
            struct stat st {};
            ::fstat(in, &st);
            buffer.resize(static_cast<size_t>(st.st_size));
            if (::read(in, buffer.data(), buffer.size()) != st.st_size) state.SkipWithError("short read");
            ::close(in);
            const int out = ::open((f.out + "/plain" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (::write(out, texts[i].data(), texts[i].size()) != static_cast<ssize_t>(texts[i].size()))
                state.SkipWithError("short write");
            if (flush) ::fsync(out);
            ::close(out);
        }
    }
}

void BM_PlainReadWrite200(benchmark::State& state) { PlainReadWrite(state, false); }
BENCHMARK(BM_PlainReadWrite200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainReadWrite200Fsync(benchmark::State& state) { PlainReadWrite(state, true); }
BENCHMARK(BM_PlainReadWrite200Fsync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
