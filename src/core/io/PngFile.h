// Pictures as PNG files (8-bit RGB, no interlace), read and written with libpng.
#pragma once

#include "model/PFile.h"
#include "views/Rasterizer.h"

#include <string>
#include <string_view>

namespace vexlor {

// The PNG bytes of `picture`; false with `error` set when libpng refuses it.
bool EncodePng(const Picture& picture, std::string& out, std::string& error);

// A PNG of any colour type and depth read as 8-bit RGB (alpha dropped); false with `error`
// set when the bytes are no PNG libpng can read.
bool DecodePng(std::string_view bytes, Picture& picture, std::string& error);

// Writes `picture` to `path` as PNG (whole or not at all). The failure message names the
// path and the reason, as the exports' do.
CommandOutcome WritePng(const Picture& picture, const std::string& path);

}  // namespace vexlor
