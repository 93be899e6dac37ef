/*
 * Turns each frame's device states into verb states for every player. An update first notes which
 * device was pressed last, since that decides who may use which device, and then merges the bound
 * inputs of each verb and advances its hold clock. Profiles, bindings and states are all indexed
 * by the verb's number, which must therefore be its place in the verb table. Rebinding works on
 * the same profiles, so the next update already follows it.
 */
#include "engine/input/verb_input.h"

#include <stdexcept>
#include <utility>

namespace brindlecart {
namespace {

// In seconds.
constexpr double long_hold_delay = 0.5;
constexpr double repeat_delay = 0.45;
constexpr double repeat_interval = 0.15;

// Counts the repeats due so far: none before 0.45 seconds, one from there on, and another for each
// further 0.15. At 0.7 seconds it is 1 + int(0.25 / 0.15) = 2.
int repeats_within(double seconds_held)
{
    return seconds_held < repeat_delay ? 0 : 1 + int((seconds_held - repeat_delay) / repeat_interval);
}

template <class Name>
bool any_pressed(const button_set<Name>& set)
{
    return std::any_of(set.buttons.begin(), set.buttons.end(), [](button_state button) { return button.pressed; });
}

button_state state_on(const input_frame& frame, const binding& bound)
{
    if (const key* name = std::get_if<key>(&bound))
        return frame.keys[*name];
    if (const mouse_button* name = std::get_if<mouse_button>(&bound))
        return *name == mouse_button::left ? frame.mouse_left : frame.mouse_right;
    // A binding of another kind counts as up, so it adds nothing to the sum.
    return {};
}

button_state state_on(const gamepad_state& pad, const binding& bound)
{
    const pad_input* name = std::get_if<pad_input>(&bound);
    return name != nullptr ? pad.inputs[*name] : button_state{};
}

// A verb is held or pressed when any of its slots is. The sum carries over from call to call, so
// several devices can add to the same verb.
template <class Device>
void add_presses(button_state& sum, const Device& device, const binding_slots& slots)
{
    for (const binding& bound : slots) {
        const button_state one = state_on(device, bound);
        sum = {.held = sum.held || one.held, .pressed = sum.pressed || one.pressed};
    }
}

// A verb without a group competes with all the others.
bool compete_for_bindings(const verb_definition& a, const verb_definition& b)
{
    return a.group.empty() || b.group.empty() || a.group == b.group;
}

template <class Profiles>
auto& profile_named(Profiles& profiles, std::string_view name)
{
    const auto found = profiles.find(name);
    if (found == profiles.end())
        throw std::invalid_argument("there is no input profile named " + std::string(name));
    return found->second;
}

} // namespace

verb_input::verb_input(std::span<const verb_definition> verb_table, binding_labels label_table)
    : verbs(verb_table), labels(std::move(label_table))
{
    // Builds one profile from one column of the verb table, with the slots in the table's order.
    const auto defaults = [this](input_source source, binding_slots verb_definition::*column) {
        profile made{source};
        for (const verb_definition& each : verbs)
            made.slots.push_back(each.*column);
        return made;
    };
    settings.profiles.fill({
        {"keyboard_and_mouse", defaults(input_source::keyboard_and_mouse, &verb_definition::keyboard_and_mouse)},
        {"gamepad", defaults(input_source::gamepad, &verb_definition::gamepad)},
        {"touch", defaults(input_source::touch, &verb_definition::touch)},
    });
    states.fill(std::vector<verb_state>(verbs.size()));
}

void verb_input::update(const input_frame& found, double real_seconds)
{
    frame = found;
    note_last_pressed_device();
    for (int player = 0; player < player_count; ++player)
        update_player(player, real_seconds);
}

bool verb_input::long_held(verb which, int player) const
{
    return state_of(which, player).seconds_held >= long_hold_delay;
}

int verb_input::opposing(verb first, verb second, int player) const
{
    // Gives 1 for the second verb, -1 for the first, and 0 when both or neither are pressed.
    return int(pressed(second, player)) - int(pressed(first, player));
}

int verb_input::opposing_repeat(verb first, verb second, int player) const
{
    if (held(first, player) && held(second, player))
        return 0;
    return int(state_of(second, player).repeats) - int(state_of(first, player).repeats);
}

void verb_input::copy_profile(int from_player, std::string_view from_name, int player, std::string_view name)
{
    // An unknown source throws before the target is touched; an existing target is overwritten.
    settings.profiles[player][std::string(name)] = profile_named(settings.profiles[from_player], from_name);
}

const binding_slots& verb_input::bindings(verb which, std::string_view profile_name, int player) const
{
    return profile_named(settings.profiles[player], profile_name).slots[std::size_t(which)];
}

bool verb_input::rebind(verb which, int slot, binding bound, std::string_view profile_name, int player)
{
    profile& changed = profile_named(settings.profiles[player], profile_name);
    if (!suits(bound, changed.source))
        return false;

    const auto index = std::size_t(which);
    // A copy, because the loop hands this binding to whichever competing slot held the new one. If
    // jump has space and attack has enter, giving enter to jump leaves attack with space.
    const binding replaced = changed.slots[index][slot];
    for (std::size_t other = 0; other < verbs.size(); ++other) {
        // Clearing a slot takes nothing from other verbs, as many slots may be empty at once.
        if (bound != binding{} && compete_for_bindings(verbs[index], verbs[other]))
            std::replace(changed.slots[other].begin(), changed.slots[other].end(), bound, replaced);
    }
    changed.slots[index][slot] = bound;
    return true;
}

void verb_input::verb_state::advance(button_state now, double seconds)
{
    const double before = seconds_held;
    // A fresh press restarts the clock at 0, and so does letting go.
    seconds_held = now.held && !now.pressed ? before + seconds : 0;
    // True only in the frame that passes a repeat mark: going from 0.4 to 0.5 seconds repeats, 0.5
    // to 0.55 doesn't. A long frame that passes several marks still repeats once.
    repeats = repeats_within(seconds_held) > repeats_within(before);
    button = now;
}

void verb_input::note_last_pressed_device()
{
    for (const gamepad_state& pad : frame.gamepads) {
        if (any_pressed(pad.inputs))
            last_pressed_pad = pad.id;
    }
    // Checked after the pads, so the keyboard and mouse win when both are pressed in one frame.
    if (any_pressed(frame.keys) || frame.mouse_left.pressed || frame.mouse_right.pressed)
        last_pressed_pad.reset();
}

bool verb_input::has_keyboard_and_mouse(int player) const
{
    return player == 0 && (settings.mode == source_mode::shared || !last_pressed_pad);
}

bool verb_input::has_gamepad(int player, const gamepad_state& pad) const
{
    // When hot swapping, only the pad pressed last acts, and only for player 0. Otherwise the
    // first pad in the list belongs to player 0 and all the others to player 1.
    if (settings.mode == source_mode::hot_swap)
        return player == 0 && last_pressed_pad == pad.id;
    return player == (pad.id == frame.gamepads.front().id ? 0 : 1);
}

void verb_input::update_player(int player, double seconds)
{
    // Both profiles are looked up by name in each update, so a player who lacks either makes it
    // throw.
    const profile& on_desk = profile_named(settings.profiles[player], "keyboard_and_mouse");
    const profile& on_pads = profile_named(settings.profiles[player], "gamepad");
    for (std::size_t index = 0; index < verbs.size(); ++index) {
        button_state now;
        if (has_keyboard_and_mouse(player))
            add_presses(now, frame, on_desk.slots[index]);
        for (const gamepad_state& pad : frame.gamepads) {
            if (has_gamepad(player, pad))
                add_presses(now, pad, on_pads.slots[index]);
        }
        // With touch_only set, verbs advance as if nothing were down, which also ends any hold.
        states[player][index].advance(touch_only ? button_state{} : now, seconds);
    }
}

} // namespace brindlecart
