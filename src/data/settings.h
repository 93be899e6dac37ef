#pragma once

#include "data/language.h"

#include <array>
#include <string>

namespace brindlecart {

class machine;

enum class letter_case { capitals, lower_case };
enum class extra_help { none, spoken, spoken_and_letter };
enum class window_mode { full_screen, borderless, window };
enum class frame_rate_option { fps_30, fps_60, fps_120, fps_240 };

/// The settings. Whatever the file held, each lies within its range.
struct user_data_struct {
    static constexpr int top_step = 10; ///< of the volumes, the brightness and the dead zones
    static constexpr int most_tries = 3;

    int v_msc = 6;
    int v_sfx = 10;
    int v_voice = 10;
    letter_case font_setting = letter_case::capitals;
    int resolution = 2; ///< a window-size option, which may lie beyond the last that this display offers
    window_mode fullscreen = window_mode::full_screen;
    bool vsync = true;
    language_code loc;
    language lang_setting = language::english;
    int mouse_type = 0;
    extra_help extra_help_setting = extra_help::spoken;
    int tries_help_setting = 0; ///< wrong tries before the hint shows
    int brightness = 5;
    std::array<int, 2> gp_dz{2, 2};
    frame_rate_option frame_rate = frame_rate_option::fps_60;
    std::string further_members; ///< what else the file held, as JSON text to write back

    /// The start values, of which the language and the frame rate follow the machine.
    static user_data_struct for_machine(const machine& host);

    void set_language(language spoken);
    /// The place games tell no kind of extra help from the other: with either, their letters can be heard.
    bool offers_help() const { return extra_help_setting != extra_help::none; }

    bool operator==(const user_data_struct&) const = default;
};

} // namespace brindlecart
