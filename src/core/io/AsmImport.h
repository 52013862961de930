// Building a model from an assembler-listing dump: the listing itself is only opened,
// the header and the pools come from five side files of plain records in the listing's
// folder, each pool from the file's first byte.
#pragma once

#include "model/FileAccess.h"
#include "model/Model.h"
#include "model/PFile.h"

#include <array>
#include <string>

namespace vexlor {

// The side files, in the order their presence is checked.
extern const std::array<const char*, 5> kAsmSideFiles;

// The five side files as byte sources.
struct AsmSideFiles {
    ByteSource& header;      // the 132-byte header record
    ByteSource& additional;  // additional + numverts vertices
    ByteSource& color;       // additional vertex colours, then numpolys polygon colours
    ByteSource& edges;       // numlines edges (not read when numlines <= 0)
    ByteSource& poly;        // numpolys polygons
};

// The path without its last component; ends with the "/" that stood before the file
// name, or is empty for a bare file name.
std::string FolderOf(const std::string& path);

// Every file an import of the listing at `path` reads: the listing, then the side files.
std::array<std::string, 6> AsmInputFiles(const std::string& path);

// "The file '<name>' doesn't exists!", titled "Error!".
MessageBox SideFileMissingMessage(const std::string& name);

// Fills `model` from the side files of the listing at `path`. On success the model holds
// the header, counts and pools of the side files, PolyCount, no selection, FilePath = path,
// and `additional` zero entries in UnknownPool (no side file holds that pool); TexturePool
// and BoundingBox keep what the model held. On failure the message says why and the
// model is cleared.
CommandOutcome ImportAsm(const std::string& path, Model& model);

// The same from byte sources (fuzzing, tests). FilePath is left to the caller.
CommandOutcome ImportAsmFrom(AsmSideFiles& files, Model& model);

}  // namespace vexlor
