/*
 * Moves RGB pictures to and from PNG bytes in memory through libpng. Writing goes into a
 * std::string through AppendBytes, and reading draws from a string_view through TakeBytes and
 * ReadCursor. Any libpng error passes through OnPngError, which stores the message in the caller's
 * `error` string and long-jumps back to the setjmp in EncodePng or DecodePng; there the libpng
 * structures are destroyed and false is returned. WritePng encodes, then replaces the file at the
 * path.
 */
#include "io/PngFile.h"

#include "io/ExportFile.h"
#include "model/ErrorCodes.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace vexlor {
namespace {

// libpng reports errors by a long jump; its messages are kept here for the caller.
void OnPngError(png_structp png, png_const_charp message) {
    // The error pointer is the `error` string passed at create time. png_longjmp does not return,
    // so libpng never continues after an error.
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}

// Warnings are dropped, so they never reach `error`.
void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Bytes go straight into the string, so there is nothing to flush.
void FlushNothing(png_structp) {}

struct ReadCursor {
    std::string_view bytes;
    size_t at = 0;
};

void TakeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // Asking for more than remains raises a libpng error, which long-jumps out before memcpy could
    // read past the data. With 100 bytes, at 96, asking for 8 fails.
    if (length > cursor->bytes.size() - cursor->at) png_error(png, "the PNG data end too soon");
    std::memcpy(data, cursor->bytes.data() + cursor->at, length);
    cursor->at += length;
}

}  // namespace

// Needs exactly width * height * 3 bytes: a 2 by 3 picture needs 18. `out` holds bytes only when
// this returns true.
bool EncodePng(const Picture& picture, std::string& out, std::string& error) {
    out.clear();
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3) {
        error = "the picture has no pixels";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(picture.rgb.data() + y * static_cast<size_t>(picture.width) * 3);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (!png) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp returns nonzero when OnPngError jumps back. Partial output is then discarded, and the
    // fallback message covers failures that recorded no text, such as a missing info struct.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        if (error.empty()) error = "libpng could not start";
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Views are large areas of one colour: the fastest compression keeps them small, and a
    // gallery draws hundreds of them.
    png_set_compression_level(png, 1);
    // Every row uses the SUB filter instead of libpng choosing one per row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool DecodePng(std::string_view bytes, Picture& picture, std::string& error) {
    // Checks the 8-byte signature before libpng is started, so non-PNG data get their own message.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    ReadCursor cursor{bytes, 0};
    Picture result;
    std::vector<png_bytep> rows;
    // `result` and `rows` are declared before setjmp, and `picture` is assigned only at the end,
    // so a failed decode leaves the caller's picture unchanged.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (!png) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error.empty()) error = "libpng could not start";
        return false;
    }
    png_set_read_fn(png, &cursor, TakeBytes);
    png_read_info(png, info);
    // These transforms turn palette, grey, 16-bit and alpha images into 8-bit RGB, three bytes per
    // pixel. The row-bytes check below confirms that layout.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Pictures of views are small; anything far larger is not one of ours.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || png_get_rowbytes(png, info) != width * 3)
        png_error(png, "the picture's size or layout is not one this program reads");
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.rgb.resize(static_cast<size_t>(width) * height * 3);
    rows.resize(height);
    for (size_t y = 0; y < height; ++y) rows[y] = result.rgb.data() + y * width * 3;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    picture = std::move(result);
    return true;
}

// An encoding failure is reported as a device I/O error carrying libpng's message. Write failures
// pass through as ReplaceFile reports them, and success returns a default outcome.
CommandOutcome WritePng(const Picture& picture, const std::string& path) {
    std::string bytes, error;
    if (!EncodePng(picture, bytes, error)) {
        FileOutcome failure{false, kErrDeviceIO, error, false};
        return {false, ExportErrorMessage(path, failure)};
    }
    const FileOutcome w = ReplaceFile(path, bytes);
    if (!w.ok) return {false, ExportErrorMessage(path, w)};
    return {};
}

}  // namespace vexlor
