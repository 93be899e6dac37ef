#pragma once

#include <filesystem>

namespace brindlecart::bake {

/// Bakes one group's sheets into `folder`: the pages GROUP@DENSITY-N.png, with premultiplied alpha, and their index
/// GROUP@DENSITY.json, which tells for each frame its page, its texels there and their offset in the untrimmed frame.
void bake_atlas(const std::filesystem::path& sheets_file, int density, const std::filesystem::path& folder);

} // namespace brindlecart::bake
