#pragma once

#include "engine/core/catalogue.h"

namespace brindlecart {

struct sound_data {
    std::string_view name;
    int index = 0;         ///< its place in the catalogue
    std::string_view file; ///< among the shipped files
    double seconds = 0;
};

using sound = asset<sound_data>;

} // namespace brindlecart
