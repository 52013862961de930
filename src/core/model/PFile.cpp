/*
 * Reads and writes .p model files and builds the message boxes their failures report. Reading goes
 * header, then counts checks, then layout, then pool sizing, then one ReadRecords call per region,
 * and the result is moved into the caller's model only at the end. Both saves load the target
 * file's current bytes into a FileImage, place the model's pools at the offsets ComputePLayout
 * gives for the model's counts, and hand the whole image to ReplaceFile. A save over the read file
 * writes no header or textures, so those bytes keep what the file already held.
 */
#include "model/PFile.h"

#include "model/ErrorCodes.h"
#include "model/NumberText.h"
#include "model/PLayout.h"
#include "model/ReadRecords.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vexlor {

const char* const kSupportAddress = "vexlor-support@example.org";

MessageBox CrashTestMessage() {
    return {"Vexlor Crash Test",
            "This file seems to be corrupt, b'cause Value3 >= Additional!\r\n"
            "This would force Vexlor to crash.\r\n"
            "The File won't be opened.",
            MessageIcon::Error, MessageButtons::Ok};
}

MessageBox DamagedFileMessage(const std::string& kind) {
    return {"Damaged File!", "The File doesn't seem to be a valid " + kind + " file!", MessageIcon::Error,
            MessageButtons::Ok};
}

MessageBox UnknownErrorMessage(int32_t code) {
    return {"Unknown Error!", "An unknown error has occured!\rError Code: " + NumberText(code), MessageIcon::Error,
            MessageButtons::Ok};
}

MessageBox WriteErrorMessage(int32_t code) {
    return {"Error!",
            "An Error has occured!\rError Code: " + NumberText(code) +
                "\rPlease post a reply on Ostrel's Forum\ror write to: " + kSupportAddress,
            MessageIcon::Error, MessageButtons::Ok};
}

MessageBox NotRegularFileMessage(const std::string& path) {
    return {"Not a File!", "'" + path + "' is not a regular file!", MessageIcon::Error, MessageButtons::Ok};
}

MessageBox OutputIsInputMessage(const std::string& path) {
    return {"Same File!", "'" + path + "' is the input file", MessageIcon::Error, MessageButtons::Ok};
}

// A source that reports a non-regular file gets the "not a file" box; any other open failure shows
// the source's error code.
MessageBox OpenFailureMessage(const std::string& path, const ByteSource& source) {
    return source.NotRegular() ? NotRegularFileMessage(path) : UnknownErrorMessage(source.ErrorCode());
}

namespace {

CommandOutcome Fail(MessageBox box) { return {false, std::move(box)}; }

}  // namespace

CommandOutcome ReadPFrom(ByteSource& src, Model& model) {
    // Every failure empties the caller's model, so after a failed read the caller holds a cleared
    // model, not the one it had before.
    auto fail = [&model](MessageBox box) {
        ClearModel(model);
        return Fail(std::move(box));
    };

    // The file is read into a fresh model, which replaces the caller's only when the whole
    // read succeeded: a failed read never leaves a half-read model behind.
    Model m;
    // The header is read at offset 0, and the counts taken from it drive every check below.
    if (!src.ReadAt(0, &m.Header, sizeof m.Header)) return fail(UnknownErrorMessage(src.ErrorCode()));
    TakeCounts(m);

    // The crash test runs before any size is computed: additional 8 with value3 8 fails,
    // additional 8 with value3 7 passes.
    if (!(m.value3 < m.additional)) return fail(CrashTestMessage());

    const PCounts counts{m.additional, m.numverts, m.value3, m.numlines, m.numpolys, m.Header.numhundreds()};
    PLayout at;
    if (!ComputePLayout(counts, at) || !CheckedPolyCount(m.numpolys, m.value3, m.PolyCount))
        return fail(DamagedFileMessage());
    const int32_t vertices = m.additional + m.numverts;  // fits: the layout checked it

    // numverts may be negative as long as the vertex total is at least 1; numlines and value3 may
    // be 0.
    if (m.additional < 1 || m.numpolys < 1 || vertices < 1) return fail(UnknownErrorMessage(kErrSubscriptOutOfRange));
    // Each pool size is checked against a bound before anything is allocated, and an excess is
    // reported as out of memory.
    if (AbovePoolBound(vertices) || AbovePoolBound(m.additional) || AbovePoolBound(m.numpolys) || AbovePoolBound(m.numlines) ||
        AbovePoolBound(m.value3) || AbovePoolBound(m.Header.numhundreds()))
        return fail(UnknownErrorMessage(kErrOutOfMemory));

    try {
        m.VertexColorPool.resize(static_cast<size_t>(m.additional));
        m.VertexPool.resize(static_cast<size_t>(vertices));
        m.PolygonColorPool.resize(static_cast<size_t>(m.numpolys));
        // The edge and texture pools are sized only for positive counts, so a count of 0 leaves
        // them empty and their reads below write nothing.
        if (m.numlines > 0) m.EdgePool.resize(static_cast<size_t>(m.numlines));
        m.PolygonPool.resize(static_cast<size_t>(m.numpolys));
        m.UnknownPool.resize(static_cast<size_t>(m.additional));
        if (m.value3 > 0) m.TexturePool.resize(static_cast<size_t>(m.value3));
    } catch (const std::bad_alloc&) {
        return fail(UnknownErrorMessage(kErrOutOfMemory));
    }

    int32_t code = 0;
    // The bounding box is read as a one-entry vector so the same ReadRecords call serves it.
    std::vector<BoundingBox> box(1);
    // The reads stop at the first failure, and code then holds that failure's error.
    if (!ReadRecords(src, at.vertexBlock, m.VertexPool, code) || !ReadRecords(src, at.T0, m.TexturePool, code) ||
        !ReadRecords(src, at.C0, m.VertexColorPool, code) || !ReadRecords(src, at.Q0, m.PolygonColorPool, code) ||
        !ReadRecords(src, at.E0, m.EdgePool, code) || !ReadRecords(src, at.P0, m.PolygonPool, code) ||
        !ReadRecords(src, at.B0, box, code) || !ReadRecords(src, at.K0, m.UnknownPool, code))
        return fail(UnknownErrorMessage(code));
    m.BoundingBox = box[0];

    // The lists show PolyCount polygon rows from a pool of numpolys entries.
    if (m.PolyCount > m.numpolys) return fail(UnknownErrorMessage(kErrSubscriptOutOfRange));

    // PolyCount is at most numpolys here: it equals numpolys when value3 is 0, and otherwise
    // value3 must be at least 6, since numpolys 10 with value3 2 gives 14 and is rejected.
    ClearSelection(m);
    // ReadPFrom has no path, so the caller's path is kept; ReadP replaces it with the opened path
    // after a successful read.
    m.FilePath = model.FilePath;
    // This move is the only place the caller's model changes on success.
    model = std::move(m);
    return {};
}

CommandOutcome ReadP(const std::string& path, Model& model) {
    FileByteSource src;
    if (!src.Open(path)) {
        ClearModel(model);
        return Fail(OpenFailureMessage(path, src));
    }
    CommandOutcome out = ReadPFrom(src, model);
    // Path and stamp are recorded only on success, so FileChangedOnDisk compares against the file
    // as it was read.
    if (out.ok) {
        model.FilePath = path;
        model.DiskStamp = src.Stamp();
    }
    return out;
}

MessageBox SaveOverQuestion(const Model& model) {
    return {"Sure?", "Do you really want to save this model to '" + CutFileName(model.FilePath) + "' ?",
            MessageIcon::Question, MessageButtons::YesNo};
}

bool FileChangedOnDisk(const Model& model) {
    // A model without a path never counts as changed on disk.
    return !model.FilePath.empty() && StampOf(model.FilePath) != model.DiskStamp;
}

MessageBox FileChangedQuestion(const Model& model) {
    return {"File Changed!",
            "The file '" + CutFileName(model.FilePath) +
                "' has been changed on disk since it was read.\r\nDo you want to overwrite it with this model?",
            MessageIcon::Question, MessageButtons::YesNo};
}

namespace {

// Places blocks of bytes into a file image, growing it with zero bytes as needed.
class FileImage {
public:
    // The image starts from the target's current bytes, so every region that is not Put keeps its
    // old content.
    explicit FileImage(std::string bytes) : bytes_(std::move(bytes)) {}

    // At most `count` entries of the pool: its region holds no more, and a pool that an
    // edit left longer than its count (the polygon colours after a polygon was deleted)
    // must not run into the next region.
    template <typename T>
    bool Put(int32_t offset, const std::vector<T>& pool, int32_t count) {
        // A negative count writes nothing; 12 polygon colours with numpolys 10 write 10.
        const size_t n = std::min(pool.size(), static_cast<size_t>(std::max(count, 0)));
        return Put(offset, pool.data(), n * sizeof(T));
    }

    bool Put(int32_t offset, const void* data, size_t size) {
        // An empty write succeeds even at a negative offset.
        if (size == 0) return true;
        if (offset < 0) {
            code_ = kErrBadRecordNumber;
            return false;
        }
        const size_t end = static_cast<size_t>(offset) + size;
        try {
            // A gap between the old end and the offset is filled with zero bytes; a failed
            // allocation sets the code instead of throwing.
            if (bytes_.size() < end) bytes_.resize(end, '\0');
        } catch (const std::bad_alloc&) {
            code_ = kErrOutOfMemory;
            return false;
        }
        std::memcpy(&bytes_[static_cast<size_t>(offset)], data, size);
        return true;
    }

    const std::string& Bytes() const { return bytes_; }
    int32_t Code() const { return code_; }

private:
    std::string bytes_;
    // 0 until a Put fails, then the error of that failure.
    int32_t code_ = 0;
};

// The current content of the file to be written over. A file that is not there yet is
// empty, and so is a pipe or a device: the new bytes are written into it as they are.
bool LoadTarget(const std::string& path, std::string& bytes, int32_t& code) {
    if (!FileFound(path)) {
        bytes.clear();
        return true;
    }
    // A non-regular target counts as empty, like a file that is not there yet; any other read
    // failure passes its code out.
    FileOutcome r = ReadWholeFile(path, bytes);
    if (r.notRegular) {
        bytes.clear();
        return true;
    }
    if (!r.ok) code = r.code;
    return r.ok;
}

// How many entries each region holds by the model's counts (the layout was computed from
// the same counts, so none of these overflows).
struct PoolCounts {
    int32_t vertices, additional, numpolys, numlines;
};
PoolCounts RegionCounts(const Model& m) {
    // The vertex total matches the size ReadPFrom gives the vertex pool.
    return {m.additional + m.numverts, m.additional, m.numpolys, m.numlines};
}

PCounts LayoutCounts(const Model& m, int32_t numhundreds) {
    return {m.additional, m.numverts, m.value3, m.numlines, m.numpolys, numhundreds};
}

}  // namespace

CommandOutcome SaveOverP(const Model& model) {
    // A model without a path reports success and writes nothing.
    if (model.FilePath.empty()) return {};

    PLayout at;
    // The layout comes from the model's current counts and the numhundreds of the header it was
    // read with, so edited counts move the regions.
    if (!ComputePLayout(LayoutCounts(model, model.Header.numhundreds()), at))
        return Fail(WriteErrorMessage(kErrOverflow));

    std::string bytes;
    int32_t code = 0;
    if (!LoadTarget(model.FilePath, bytes, code)) return Fail(WriteErrorMessage(code));

    FileImage img(std::move(bytes));
    const PoolCounts n = RegionCounts(model);
    // The header and the texture pool are not written here, so the file keeps its own bytes for
    // them.
    if (!img.Put(at.vertexBlock, model.VertexPool, n.vertices) || !img.Put(at.C0, model.VertexColorPool, n.additional) ||
        !img.Put(at.Q0, model.PolygonColorPool, n.numpolys) || !img.Put(at.E0, model.EdgePool, n.numlines) ||
        !img.Put(at.P0, model.PolygonPool, n.numpolys) ||
        !img.Put(at.B0, &model.BoundingBox, sizeof model.BoundingBox) || !img.Put(at.K0, model.UnknownPool, n.additional))
        return Fail(WriteErrorMessage(img.Code()));

    FileOutcome w = ReplaceFile(model.FilePath, img.Bytes());
    if (!w.ok) return Fail(WriteErrorMessage(w.code));
    return {};
}

CommandOutcome SaveNewP(Model& model, const std::string& path) {
    // A new file gets the default header, with numhundreds 1, and its layout follows from that
    // header.
    const PHeader header = DefaultHeader(model);
    PLayout at;
    if (!ComputePLayout(LayoutCounts(model, header.numhundreds()), at)) return Fail(WriteErrorMessage(kErrOverflow));

    std::string bytes;
    int32_t code = 0;
    if (!LoadTarget(path, bytes, code)) return Fail(WriteErrorMessage(code));

    FileImage img(std::move(bytes));
    const PoolCounts n = RegionCounts(model);
    // Only the header, vertices, both colour pools and polygons are written; edges, textures, the
    // bounding box and the unknown pool are not.
    if (!img.Put(0, &header, sizeof header) || !img.Put(at.vertexBlock, model.VertexPool, n.vertices) ||
        !img.Put(at.C0, model.VertexColorPool, n.additional) || !img.Put(at.Q0, model.PolygonColorPool, n.numpolys) ||
        !img.Put(at.P0, model.PolygonPool, n.numpolys))
        return Fail(WriteErrorMessage(img.Code()));

    FileOutcome w = ReplaceFile(path, img.Bytes());
    if (!w.ok) return Fail(WriteErrorMessage(w.code));

    // The model takes the new header only after the file was replaced; its path and disk stamp
    // stay unchanged.
    model.Header = header;
    return {true, MessageBox{"Success!", "The model has been succesfully saved to:\r\n'" + path + "'",
                             MessageIcon::Information, MessageButtons::Ok}};
}

}  // namespace vexlor
