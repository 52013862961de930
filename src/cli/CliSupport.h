// What every vexlor-cli command shares: loading a model and reporting a failure.
#pragma once

#include "ports/MessageBox.h"
#include "model/Model.h"

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace vexlor::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Prints "title: text" to standard error, each line break as a newline.
void PrintFailure(const MessageBox& box);

// Whether a path names an assembler listing (ends in ".asm", any case).
bool IsAsmListing(const std::string& path);

// Reads a model from a .p file, or imports it from an assembler listing (a path ending in
// ".asm", any case) and the side files beside it. Prints the failure and returns false
// when it cannot.
bool LoadModel(const std::string& path, Model& model);

// Whether `out` is a file the command reads to load `in` (the model, or a listing and its
// side files), compared as files, not as path texts. Prints the refusal when it is.
bool RefuseOutputOverInput(const std::string& in, const std::string& out);

// Standard output goes through a buffer that remembers the first failed write, so a full
// disk or a closed stream is reported instead of losing the output silently.
class CheckedStdout {
public:
    CheckedStdout();
    ~CheckedStdout();
    CheckedStdout(const CheckedStdout&) = delete;
    CheckedStdout& operator=(const CheckedStdout&) = delete;
    // Flushes what is left. On a failure prints "write error: " and the system's reason to
    // standard error and gives kExitFailure; otherwise gives `status` back.
    int Finish(int status);

private:
    class Buffer;
    Buffer* buffer_;
    std::streambuf* previous_;
};

// Adds the export and conversion commands (ExportCommands.cpp); the chosen one is left in
// `action`.
void RegisterExportCommands(CLI::App& app, std::function<int()>& action);

// Adds the picture commands render and gallery (PictureCommands.cpp).
void RegisterPictureCommands(CLI::App& app, std::function<int()>& action);
// Adds export-gltf and import-gltf (GltfCommands.cpp).
void RegisterGltfCommands(CLI::App& app, std::function<int()>& action);

}  // namespace vexlor::cli
