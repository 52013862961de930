// A screen for the benchmarks: it shows nothing, takes every frame, and answers an input
// box and a colour patch dialog as a benchmark sets them; and a main window with a model open.
#pragma once

#include "BenchModels.h"
#include "app/MainWindowState.h"
#include "model/PFile.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace vexlor::bench {

// A screen that takes every frame and shows nothing; its dialogs answer what is set.
class NullUi : public UiPort {
public:
    MessageAnswer ShowMessage(const MessageBox&) override { return MessageAnswer::Ok; }
    std::string OpenFileDialog(const FileDialogSpec&) override { return openAnswer; }
    std::string SaveFileDialog(const FileDialogSpec&) override { return {}; }
    std::optional<uint32_t> ColorDialog(uint32_t) override { return std::nullopt; }
    std::optional<PresetDialogTexts> WaitAddSettings(
        const std::function<std::optional<MessageBox>(const PresetDialogTexts&)>&) override {
        return std::nullopt;
    }
    void DrawView(ViewArea, const DrawList& frame) override { benchmark::DoNotOptimize(&frame); }
    void SetRedrawTimer(bool) override {}
    void ShowPopupMenu(PopupMenu, int, int) override {}
    std::string InputBox(const InputBoxSpec&) override { return inputAnswer; }
    std::optional<ColorPatchSettings> WaitColorPatch(const ColorPatchView&, const ColorPatchHandlers&) override {
        return patchAnswer;
    }

    std::string openAnswer;
    std::string inputAnswer;
    std::optional<ColorPatchSettings> patchAnswer;
};

// A main window with the largest model (0) or a mid-sized one (1) open.
inline void OpenModel(MainWindowState& window, int64_t which) {
    window.StartUp();
    if (which == 0) {
        window.model = LargestLoaded();
    } else {
        test::PFileBuilder b = test::PFileBuilder::Counts(1000, 0, 0, 1500, 1800, 1);
        const std::string bytes = b.Fill().Bytes();
        MemoryByteSource src(bytes.data(), bytes.size());
        ReadPFrom(src, window.model);
    }
    window.model.FilePath = "bench.p";
    window.AfterRead(ReadKind::PFile);
}

}  // namespace vexlor::bench
