#include "io/AsmImport.h"

#include "model/ReadRecords.h"
#include "model/Checked.h"
#include "model/ErrorCodes.h"

#include <new>

namespace vexlor {

const std::array<const char*, 5> kAsmSideFiles = {"header.bin", "additional.bin", "color.bin", "edges.bin",
                                                  "poly.bin"};

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash + 1);
}

std::array<std::string, 6> AsmInputFiles(const std::string& path) {
    const std::string folder = FolderOf(path);
    std::array<std::string, 6> files;
    files[0] = path;
    for (size_t i = 0; i < kAsmSideFiles.size(); ++i) files[i + 1] = folder + kAsmSideFiles[i];
    return files;
}

MessageBox SideFileMissingMessage(const std::string& name) {
    return {"Error!", "The file '" + name + "' doesn't exists!", MessageIcon::Error, MessageButtons::Ok};
}

namespace {

CommandOutcome Fail(Model& model, MessageBox box) {
    ClearModel(model);
    return {false, std::move(box)};
}

// Every byte count the side files are read with fits 32 bits: 12 per vertex, 4 per vertex
// colour plus 4 per polygon colour, 4 per edge, 24 per polygon.
bool SizesFit(const Model& m, int32_t vertices) {
    int32_t bytes = 0, colours = 0;
    return CheckedMul(12, vertices, bytes) && CheckedMul(4, m.additional, colours) &&
           CheckedAddMul(colours, 4, m.numpolys, bytes) && CheckedMul(24, m.numpolys, bytes) &&
           (m.numlines <= 0 || CheckedMul(4, m.numlines, bytes));
}

}  // namespace

CommandOutcome ImportAsmFrom(AsmSideFiles& files, Model& model) {
    // Read into a fresh model and take it over only when everything worked.
    Model m;
    if (!files.header.ReadAt(0, &m.Header, sizeof m.Header))
        return Fail(model, UnknownErrorMessage(files.header.ErrorCode()));
    TakeCounts(m);

    if (!(m.value3 < m.additional)) return Fail(model, CrashTestMessage());

    int32_t vertices = 0;
    if (!CheckedAdd(m.additional, m.numverts, vertices) || !SizesFit(m, vertices) ||
        !CheckedPolyCount(m.numpolys, m.value3, m.PolyCount))
        return Fail(model, DamagedFileMessage("ASM"));

    if (m.additional < 1 || m.numpolys < 1 || vertices < 1)
        return Fail(model, UnknownErrorMessage(kErrSubscriptOutOfRange));
    if (AbovePoolBound(vertices) || AbovePoolBound(m.additional) || AbovePoolBound(m.numpolys) || AbovePoolBound(m.numlines) ||
        AbovePoolBound(m.Header.numhundreds()))
        return Fail(model, UnknownErrorMessage(kErrOutOfMemory));

    try {
        m.VertexColorPool.resize(static_cast<size_t>(m.additional));
        m.VertexPool.resize(static_cast<size_t>(vertices));
        m.PolygonColorPool.resize(static_cast<size_t>(m.numpolys));
        if (m.numlines > 0) m.EdgePool.resize(static_cast<size_t>(m.numlines));
        m.PolygonPool.resize(static_cast<size_t>(m.numpolys));
        // No side file holds the unknown pool; the lists and "Save FF7 .p File" want
        // `additional` entries of it, so the import gives zeros.
        m.UnknownPool.resize(static_cast<size_t>(m.additional));
        m.TexturePool = model.TexturePool;
    } catch (const std::bad_alloc&) {
        return Fail(model, UnknownErrorMessage(kErrOutOfMemory));
    }

    int32_t code = 0;
    if (!ReadRecords(files.additional, 0, m.VertexPool, code) ||
        !ReadRecords(files.color, 0, m.VertexColorPool, code) ||
        !ReadRecords(files.color, 4 * m.additional, m.PolygonColorPool, code) ||
        !ReadRecords(files.poly, 0, m.PolygonPool, code) || !ReadRecords(files.edges, 0, m.EdgePool, code))
        return Fail(model, UnknownErrorMessage(code));

    // The lists show PolyCount polygon rows from a pool of numpolys entries.
    if (m.PolyCount > m.numpolys) return Fail(model, UnknownErrorMessage(kErrSubscriptOutOfRange));

    m.BoundingBox = model.BoundingBox;
    ClearSelection(m);
    m.FilePath = model.FilePath;
    model = std::move(m);
    return {};
}

CommandOutcome ImportAsm(const std::string& path, Model& model) {
    const std::string folder = FolderOf(path);
    for (const char* name : kAsmSideFiles)
        if (!FileFound(folder + name)) return Fail(model, SideFileMissingMessage(name));

    // The listing is opened like the side files, so a listing that cannot be read fails
    // the import, though nothing is read from it.
    FileByteSource listing, header, additional, color, edges, poly;
    FileByteSource* const opened[] = {&listing, &header, &additional, &color, &edges, &poly};
    const std::array<std::string, 6> paths = AsmInputFiles(path);
    for (size_t i = 0; i < paths.size(); ++i)
        if (!opened[i]->Open(paths[i])) return Fail(model, OpenFailureMessage(paths[i], *opened[i]));

    AsmSideFiles files{header, additional, color, edges, poly};
    CommandOutcome out = ImportAsmFrom(files, model);
    if (out.ok) {
        model.FilePath = path;
        model.DiskStamp = listing.Stamp();
    }
    return out;
}

}  // namespace vexlor
