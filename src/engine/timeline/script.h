#pragma once

#include "engine/timeline/timeline.h"

#include <functional>

namespace brindlecart {

/// Builds a timeline from its script, whose language assets/cutscenes/README.md describes.
/// `read` fetches the script NAME, and any that it includes. A mistake throws a fatal_error with its file and line.
timeline parse_timeline(std::string_view name, const std::function<std::string(std::string_view)>& read);

} // namespace brindlecart
