#pragma once

#include <string>

namespace brindlecart::sdl {

/// Fingers for a machine without a touch screen, such as a test's X server. It reads lines that are appended to a
/// file, "down ID X Y", "move ID X Y" or "up ID X Y" with X and Y from 0 to 1 across the window, and puts each on
/// SDL's queue as the finger event that a touch screen would have sent.
class finger_script {
public:
    /// Reads the file named by BRINDLECART_FINGER_SCRIPT, if that is set.
    finger_script();
    ~finger_script();
    finger_script(const finger_script&) = delete;
    finger_script& operator=(const finger_script&) = delete;

    /// Sends the fingers of the lines that have come since the last call.
    void send();

private:
    int file = -1;
    std::string unfinished;
};

} // namespace brindlecart::sdl
