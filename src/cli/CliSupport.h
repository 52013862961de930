// What every vexlor-cli command shares: loading a model and reporting a failure.
#pragma once

#include "model/MessageBox.h"
#include "model/Model.h"

#include <string>

namespace vexlor::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Prints "title: text" to standard error, each line break as a newline.
void PrintFailure(const MessageBox& box);

// Reads a model from a .p file. Prints the failure and returns false when it cannot.
bool LoadModel(const std::string& path, Model& model);

}  // namespace vexlor::cli
