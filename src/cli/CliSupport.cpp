#include "CliSupport.h"

#include "io/AsmImport.h"
#include "model/PFile.h"

#include <cctype>
#include <iostream>

namespace vexlor::cli {

void PrintFailure(const MessageBox& box) {
    std::cerr << box.title << ": " << TextWithNewlines(box.text) << '\n';
}

bool IsAsmListing(const std::string& path) {
    const std::string ext = ".asm";
    if (path.size() < ext.size()) return false;
    for (size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - ext.size() + i])) != ext[i]) return false;
    return true;
}

bool LoadModel(const std::string& path, Model& model) {
    CommandOutcome r = IsAsmListing(path) ? ImportAsm(path, model) : ReadP(path, model);
    if (!r.ok) {
        if (r.message) PrintFailure(*r.message);
        return false;
    }
    return true;
}

}  // namespace vexlor::cli
