// One HTML page for a folder of models: for every .p file its picture in the 3D view, its
// name and its counts, so the right model among hundreds of four-letter names is found by
// looking. A file that cannot be read is listed with the message the program gives for it.
#pragma once

#include "model/PFile.h"
#include "ports/MessageBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexlor {

struct GalleryEntry {
    std::string name;  // the file's name in the folder
    bool ok = false;
    // Of a model that was read: its counts and its picture as PNG bytes.
    int32_t vertices = 0;  // VertexCount
    int32_t polygons = 0;  // PolyCount
    int32_t numlines = 0;
    std::string png;
    // Of a file that was not: why, as "Title: text".
    std::string message;
};

struct GalleryPage {
    std::vector<GalleryEntry> entries;  // in name order
    std::optional<MessageBox> folderMessage;  // the folder cannot be read, or holds no .p file
};

// Reads every .p file of `dir` (any case of the ending) on every core and draws each the way
// the window shows it after "&Reset to Standard" with "Battle (Standard)", `pictureWidth`
// pixels across (0: the window's size).
GalleryPage BuildGallery(const std::string& dir, int pictureWidth = 0);

// The page: a title naming the folder, then one card per file with the picture embedded
// as a data: URI (the page is one file that can be mailed or moved). Every name from the
// disk is escaped.
std::string GalleryHtml(const GalleryPage& page, const std::string& title);

// "&" "<" ">" '"' "'" as HTML character references.
std::string HtmlEscape(const std::string& text);

// The standard base64 of `bytes`, with "=" padding.
std::string Base64(const std::string& bytes);

// Builds the gallery of `dir` and writes its page to `path` (whole or not at all).
// `page` receives what was found, for a summary.
CommandOutcome WriteGallery(const std::string& dir, const std::string& path, GalleryPage& page, int pictureWidth = 0);

}  // namespace vexlor
