#pragma once

#include "engine/graphics/text.h"
#include "runtime/game.h"

namespace brindlecart {

enum class setting_row { language, extra_help, letter_case, music_volume, erase, count };
enum class erasure { nothing, cards, everything };

/// The five rows of the pause overlay and its privacy link. Places are game pixels from the picture's corner.
class settings_screen {
public:
    explicit settings_screen(game& owner) : g(owner) {}

    void reset();
    void take_input();
    void draw(canvas& window) const;

    /// A press outside this strip closes the overlay.
    rect menu_band() const;
    rect row_area(setting_row row) const;
    rect privacy_link() const;
    /// The arrow that steps a row's value down (-1) or up (1).
    vec2 arrow(setting_row row, int way) const;

    /// Why progress is not being saved, in plain words; empty while it is.
    std::string trouble_line() const;
    /// Where that line lies and how it is drawn: above the rows, and clear of the link and the corner's controls.
    struct trouble_layout {
        rect area;
        text_style style;
    };
    trouble_layout lay_out_trouble(const std::string& line) const;

    /// The line keeps this far from the top of the view, as the link does.
    static constexpr double clear_of_the_top = 6;

    erasure erase_setting = erasure::nothing; ///< acted on when the overlay closes

private:
    vec2 pointer() const;
    vec2 line_of(setting_row row) const;
    vec2 line_of(setting_row row, double lowered) const;
    rect row_area(setting_row row, double lowered) const;
    rect privacy_link(double lowered) const;
    trouble_layout lay_out_trouble(const std::string& line, double lowered) const;
    void make_room_for_the_trouble();
    bool pointer_inside_menu() const;
    std::optional<setting_row> row_under_pointer() const;
    int steered(verb back, verb forth) const;
    bool take_press();
    int step_by_pointer();
    void change(setting_row row, int step);
    void open_privacy_policy();

    std::string value_label(setting_row row) const;
    void draw_row(canvas& window, setting_row row) const;
    void draw_erasure(canvas& window) const;
    void draw_trouble(canvas& window) const;

    game& g;
    setting_row vpos = setting_row::language;
    bool one_frame_delayed_press = false;
    double rows_lowered = 0; ///< to make room above them for the saving line, as it was when the input was last taken
};

} // namespace brindlecart
