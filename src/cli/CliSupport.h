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

// Adds the export and conversion commands (ExportCommands.cpp); the chosen one is left in
// `action`.
void RegisterExportCommands(CLI::App& app, std::function<int()>& action);

}  // namespace vexlor::cli
