// A started main window on a scripted screen, with a scratch folder for .p files.
#pragma once

#include "PFileBuilder.h"
#include "TempDir.h"
#include "app/MainWindowState.h"
#include "app/ScriptedUi.h"

#include <gtest/gtest.h>

#include <string>

namespace vexlor::test {

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() : state(ui) { ui.window = &state; }

    void SetUp() override {
        ASSERT_TRUE(state.StartUp());
        ui.ClearRecords();
    }

    // Writes the file and opens it through "Open FF7 .p File".
    std::string Open(const PFileBuilder& file, const std::string& name = "model.p") {
        const std::string path = dir.Write(name, file.Bytes());
        ui.openAnswers.push_back(path);
        state.OpenP();
        return path;
    }

    static PFileBuilder SmallFile() {
        PFileBuilder b = PFileBuilder::Counts(12, 4, 0, 9, 10);
        b.Fill();
        return b;
    }

    ScriptedUi ui;
    MainWindowState state;
    TempDir dir;
};

}  // namespace vexlor::test
