#pragma once

#include <string>

namespace brindlecart::bake {

/// Replaces each "emoji:1F98A" address by that picture of the colour emoji font, which librsvg would draw black.
std::string embed_emoji(std::string svg);

} // namespace brindlecart::bake
