/*
 * Feeds SDL with finger events read from a text file that grows while the program runs. The
 * constructor opens the file if the environment names one; without it, send does nothing. Each
 * call of send reads on from where the last one stopped, and whole lines go through send_line onto
 * SDL's queue.
 */
#include "finger_script.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace brindlecart::sdl {
namespace {

/// No real touch screen has this number.
constexpr SDL_TouchID scripted_screen = 0x5C219;

void send_line(const std::string& line)
{
    std::array<char, 8> word{};
    long long id = 0;
    float x = 0;
    float y = 0;
    if (std::sscanf(line.c_str(), "%7s %lld %f %f", word.data(), &id, &x, &y) != 4)
        return;
    const std::string_view kind = word.data();
    // A word that is neither "down" nor "move" counts as an "up" here, so the next check drops the
    // likes of "tap".
    const Uint32 type = kind == "down" ? SDL_FINGERDOWN : kind == "move" ? SDL_FINGERMOTION : SDL_FINGERUP;
    if (type == SDL_FINGERUP && kind != "up")
        return;
    SDL_Event event{.tfinger = {.type = type,
                                .timestamp = SDL_GetTicks(),
                                .touchId = scripted_screen,
                                .fingerId = SDL_FingerID(id),
                                .x = x,
                                .y = y,
                                .pressure = type == SDL_FINGERUP ? 0.0F : 1.0F}};
    SDL_PushEvent(&event);
}

} // namespace

finger_script::finger_script()
{
    if (const char* name = std::getenv("BRINDLECART_FINGER_SCRIPT"))
        file = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

finger_script::~finger_script()
{
    if (file >= 0)
        close(file);
}

void finger_script::send()
{
    if (file < 0)
        return;
    std::array<char, 4096> bytes{};
    for (ssize_t got; (got = read(file, bytes.data(), bytes.size())) > 0;)
        unfinished.append(bytes.data(), std::size_t(got));
    // A line whose newline has not come yet stays in unfinished for the next call.
    for (std::size_t end; (end = unfinished.find('\n')) != std::string::npos; unfinished.erase(0, end + 1))
        send_line(unfinished.substr(0, end));
}

} // namespace brindlecart::sdl
