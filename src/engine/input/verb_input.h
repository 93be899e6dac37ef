#pragma once

#include "engine/input/binding.h"

#include <map>
#include <span>
#include <string>

namespace brindlecart {

/// Something that a player can mean by a press. The game names the verbs, counting from 0 in the order of its table.
enum class verb : std::uint8_t;

/// The primary binding and the alternate.
using binding_slots = std::array<binding, 2>;

/// A verb with its default bindings in the three profiles that go by the names of the sources.
struct verb_definition {
    std::string_view name;
    std::string_view group; ///< empty for none
    binding_slots keyboard_and_mouse;
    binding_slots gamepad;
    binding_slots touch;
};

/// How the devices are dealt out. Gamepads may come and go in either mode.
enum class source_mode : std::uint8_t {
    shared,  ///< player 0 has the keyboard, the mouse and the first gamepad, player 1 every other gamepad
    hot_swap ///< player 0 has whichever device was pressed last, and player 1 none
};

/// Turns the devices into verbs, for two players.
class verb_input {
public:
    static constexpr int player_count = 2;

    /// The table must outlive this.
    verb_input(std::span<const verb_definition> verb_table, binding_labels label_table);

    /// Once a frame, before any check.
    void update(const input_frame& found, double real_seconds);

    /// It went down this frame, even if it is up again already.
    bool pressed(verb which, int player = 0) const { return state_of(which, player).button.pressed; }
    bool held(verb which, int player = 0) const { return state_of(which, player).button.held; }
    bool long_held(verb which, int player = 0) const;
    /// -1 when the first was pressed this frame, 1 for the second, 0 for neither or both.
    int opposing(verb first, verb second, int player = 0) const;
    /// The same for the beats of a verb that is kept down. The press itself is not one of them.
    int opposing_repeat(verb first, verb second, int player = 0) const;

    /// In window pixels, which are the overlay's.
    vec2 cursor() const { return frame.pointer; }
    const input_frame& devices() const { return frame; }

    /// On a touch device the touch profile is the only one in force, so no key or button is a verb.
    void set_touch_only(bool on) { touch_only = on; }

    source_mode mode() const { return settings.mode; }
    void set_mode(source_mode mode) { settings.mode = mode; }

    /// Makes the profile `name` of one player a copy of another profile.
    void copy_profile(int from_player, std::string_view from_name, int player, std::string_view name);
    const binding_slots& bindings(verb which, std::string_view profile_name, int player = 0) const;
    /// A verb that had the binding gets the replaced one in exchange, unless it is of another group.
    /// Refuses a binding that does not suit the profile's source.
    bool rebind(verb which, int slot, binding bound, std::string_view profile_name, int player = 0);
    std::string_view label(const std::optional<binding>& bound, pad_type type) const
    {
        return labels.label(bound, type);
    }

    /// The source mode and every profile, as JSON text.
    std::string export_settings() const;
    /// Whether the text holds just the players, profiles and verbs that there are, each with bindings that suit it.
    bool verify_settings(std::string_view text) const { return read_settings(text).has_value(); }
    /// A text that fails verification changes nothing, and gives false.
    bool import_settings(std::string_view text);

private:
    struct profile {
        input_source source;
        std::vector<binding_slots> slots; ///< by verb
    };

    struct saved_settings {
        source_mode mode = source_mode::shared;
        std::array<std::map<std::string, profile, std::less<>>, player_count> profiles;
    };

    struct verb_state {
        void advance(button_state now, double seconds);

        button_state button;
        double seconds_held = 0;
        bool repeats = false;
    };

    const verb_state& state_of(verb which, int player) const { return states[player][std::size_t(which)]; }
    void note_last_pressed_device();
    bool has_keyboard_and_mouse(int player) const;
    bool has_gamepad(int player, const gamepad_state& pad) const;
    void update_player(int player, double seconds);
    std::optional<saved_settings> read_settings(std::string_view text) const;

    std::span<const verb_definition> verbs;
    binding_labels labels;
    saved_settings settings;
    std::array<std::vector<verb_state>, player_count> states;
    input_frame frame;
    bool touch_only = false;
    std::optional<int> last_pressed_pad; ///< none: the keyboard or the mouse
};

} // namespace brindlecart
