#pragma once

#include <string_view>

namespace brindlecart {

/// The value of a sum such as "380-(2*40)/3". Throws std::invalid_argument for anything else.
double evaluate(std::string_view sum);

} // namespace brindlecart
