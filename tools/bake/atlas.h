#pragma once

#include <filesystem>

namespace brindlecart::bake {

/// Bakes one group's sheets into `folder`: the pages GROUP@DENSITY-PAGE-BAND.band (see texel_codec.h), and their
/// index GROUP@DENSITY.json. It lists each frame's pieces as [page, x and y there, x and y in the frame, width,
/// height].
void bake_atlas(const std::filesystem::path& sheets_file, int density, const std::filesystem::path& folder);

} // namespace brindlecart::bake
