/*
 * Builds one self-contained HTML page for a folder of .p models. BuildGallery lists the folder,
 * then reads and draws each file into its own GalleryEntry, holding either the counts and PNG
 * bytes or a message. GalleryHtml turns the page into markup, escaping each text it prints and
 * embedding each PNG as base64. WriteGallery runs both in that order and replaces the target file.
 * A folder that cannot be listed, or that Command4Click stops, yields a single folder message and
 * no entries.
 */
#include "io/Gallery.h"

#include "converters/FolderConvert.h"
#include "converters/PtoRawWindow.h"
#include "io/ExportFile.h"
#include "io/PngFile.h"
#include "model/FileAccess.h"
#include "model/NumberText.h"
#include "model/ParallelWork.h"
#include "views/ViewPicture.h"

#include <new>

namespace vexlor {
namespace {

// Joins title and text and turns line breaks into spaces, so a multi-line box fits one line of the
// page: title "Error!" with text "a\nb" gives "Error!: a b".
std::string MessageLine(const MessageBox& box) {
    std::string text = box.title + ": " + box.text;
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// Each call reads into its own Model and fills only the entry it returns, so calls for different
// names share no state.
GalleryEntry DrawEntry(const std::string& dir, const std::string& name, int pictureWidth) {
    GalleryEntry e;
    e.name = name;
    try {
        Model model;
        const CommandOutcome r = ReadP(JoinPath(dir, name), model);
        if (!r.ok) {
            e.message = r.message ? MessageLine(*r.message) : "Error!: the file could not be read";
            return e;
        }
        e.vertices = VertexCount(model);
        e.polygons = model.PolyCount;
        e.numlines = model.numlines;
        // Drawn with the view state of the preset and default colours and display options.
        const Picture picture = PictureOfView(ViewArea::Output, model, ViewStateForPreset(BattleStandardPreset()),
                                              ViewColors{}, DisplayOptions{}, pictureWidth);
        std::string error;
        if (!EncodePng(picture, e.png, error)) {
            e.message = "Error!: the picture could not be made: " + error;
            return e;
        }
        // Set only after reading and encoding both succeed; every early return leaves ok false
        // with a message.
        e.ok = true;
    } catch (const std::bad_alloc&) {
        e.ok = false;
        // Drops any PNG bytes written before the allocation failed. Counts may stay filled, but
        // GalleryHtml shows only the message for an entry that is not ok.
        e.png.clear();
        e.message = "Error!: not enough memory to draw the model";
    }
    return e;
}

}  // namespace

// Copies the text in one pass, replacing each of the five characters by its reference, so the
// result fits both element text and quoted attributes: "a<b" becomes "a&lt;b".
std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Packs each three bytes into a 24-bit value and emits four 6-bit alphabet indices, high bits
// first. Bytes 0x00 0x10 0x83 give v = 0x001083, indices 0, 1, 2, 3, and so "ABCD".
std::string Base64(const std::string& bytes) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The output is exactly four characters per started triple: 4 bytes give 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size so the unsigned arithmetic cannot wrap for inputs shorter than three
    // bytes; only whole triples are handled here.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                           static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes remain; missing bytes count as zero. The single byte 0xFF gives v =
    // 0xFF0000, indices 63 and 48, and so "/w==".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (two ? static_cast<uint8_t>(bytes[i + 1]) << 8 : 0);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += two ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

GalleryPage BuildGallery(const std::string& dir, int pictureWidth) {
    GalleryPage page;
    std::vector<std::string> names;
    int err = 0;
    if (!ListPFiles(dir, names, err)) {
        page.folderMessage = FolderReadMessage(dir, err);
        return page;
    }
    // When Command4Click returns a message for this number of names, it becomes the folder message
    // and no file is read.
    if (const auto none = Command4Click(static_cast<int32_t>(names.size()))) {
        page.folderMessage = *none;
        return page;
    }
    // Sizing first lets each call write only its own slot, so entries keep the order of names.
    page.entries.resize(names.size());
    RunInOrder(
        names.size(), [&](size_t i) { page.entries[i] = DrawEntry(dir, names[i], pictureWidth); }, {});
    return page;
}

std::string GalleryHtml(const GalleryPage& page, const std::string& title) {
    std::string html;
    html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    html += HtmlEscape(title);
    html += "</title>\n<style>\n"
            "body { font-family: sans-serif; margin: 1em; background: #eee; }\n"
            ".models { display: flex; flex-wrap: wrap; gap: 12px; }\n"
            ".model { background: #fff; border: 1px solid #bbb; padding: 6px; width: 270px; }\n"
            ".model img { display: block; border: 1px solid #ddd; }\n"
            ".name { font-weight: bold; font-family: monospace; font-size: 1.1em; }\n"
            ".bad { border-color: #c33; background: #fee; }\n"
            ".message { color: #a00; }\n"
            "</style>\n</head>\n<body>\n<h1>";
    html += HtmlEscape(title);
    html += "</h1>\n";
    // The folder message sits above the card list, which is then empty.
    if (page.folderMessage) {
        html += "<p class=\"message\">" + HtmlEscape(MessageLine(*page.folderMessage)) + "</p>\n";
    }
    html += "<div class=\"models\">\n";
    for (const GalleryEntry& e : page.entries) {
        const std::string name = HtmlEscape(e.name);
        // A readable model gets its picture, with the escaped name as alt text. Any other entry
        // gets a card marked bad that holds its message.
        if (e.ok) {
            html += "<figure class=\"model\">\n<img alt=\"" + name + "\" src=\"data:image/png;base64,";
            html += Base64(e.png);
            html += "\">\n<figcaption><span class=\"name\">" + name + "</span><br>";
            html += PlainText(e.vertices) + " vertices, " + PlainText(e.polygons) + " polygons, " +
                    PlainText(e.numlines) + " edges</figcaption>\n</figure>\n";
        } else {
            html += "<figure class=\"model bad\">\n<figcaption><span class=\"name\">" + name +
                    "</span><br><span class=\"message\">" + HtmlEscape(e.message) + "</span></figcaption>\n</figure>\n";
        }
    }
    html += "</div>\n</body>\n</html>\n";
    return html;
}

CommandOutcome WriteGallery(const std::string& dir, const std::string& path, GalleryPage& page, int pictureWidth) {
    // The page is filled before anything is written, so the caller sees what was found even when
    // writing fails.
    page = BuildGallery(dir, pictureWidth);
    if (page.folderMessage) return {false, page.folderMessage};
    std::string html;
    try {
        html = GalleryHtml(page, "Models in " + dir);
    } catch (const std::bad_alloc&) {
        // Running out of memory while building the markup is reported like an export failure, and
        // the file at path is not touched.
        return {false, ExportErrorMessage(path, {false, kErrOutOfMemory, "not enough memory to build the page", false})};
    }
    // The file is only touched once the whole page exists as a string.
    const FileOutcome w = ReplaceFile(path, html);
    if (!w.ok) return {false, ExportErrorMessage(path, w)};
    return {};
}

}  // namespace vexlor
