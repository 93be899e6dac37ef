#pragma once

#include <stdexcept>

namespace brindlecart {

/// The game cannot go on: a shipped file is missing or damaged, or the machine lacks something.
/// The message is one line for the player, and names the cause.
class fatal_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brindlecart
