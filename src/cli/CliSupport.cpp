#include "CliSupport.h"

#include "model/PFile.h"

#include <iostream>

namespace vexlor::cli {

void PrintFailure(const MessageBox& box) {
    std::cerr << box.title << ": " << TextWithNewlines(box.text) << '\n';
}

bool LoadModel(const std::string& path, Model& model) {
    CommandOutcome r = ReadP(path, model);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return false;
    }
    return true;
}

}  // namespace vexlor::cli
