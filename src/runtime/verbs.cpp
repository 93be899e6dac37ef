/*
 * Holds the default bindings of the verbs and the names under which the buttons of each pad are
 * shown. default_input gathers the labels of every pad type into one list and hands them, with the
 * verb table, to the verb_input that it returns; setup_gamepad_1 then works on such an object. The
 * label columns are found by the number of the pad type, so that enum and the table must change
 * together.
 */
#include "runtime/verbs.h"

namespace brindlecart {
namespace {

using pad = pad_input;
constexpr screen_button on_screen;

// The rows follow the order of the verb enum. One input may serve several verbs: enter is both
// attack and accept, and escape both cancel and pause.
constexpr verb_definition verb_table[]{
    {"up", "gameplay", {key::up}, {pad::thumbstick_l_up, pad::dpad_up}, {on_screen}},
    {"down", "gameplay", {key::down}, {pad::thumbstick_l_down, pad::dpad_down}, {on_screen}},
    {"left", "gameplay", {key::left}, {pad::thumbstick_l_left, pad::dpad_left}, {on_screen}},
    {"right", "gameplay", {key::right}, {pad::thumbstick_l_right, pad::dpad_right}, {on_screen}},
    {"dash", "gameplay", {key::space}, {pad::face_west}},
    {"attack", "gameplay", {key::enter}, {pad::trigger_l, pad::trigger_r}},
    {"special", "gameplay", {key::shift}, {pad::face_north}, {on_screen}},
    {"accept", "menu", {key::enter, mouse_button::left}, {pad::face_south}, {on_screen}},
    {"cancel", "menu", {key::escape}, {pad::face_east}, {on_screen}},
    {"pause", "menu", {key::escape}, {pad::start}, {on_screen}},
    {"erase", "menu", {key::space}, {pad::face_west}},
    {"m_up", "menu", {key::up}, {pad::thumbstick_l_up, pad::dpad_up}},
    {"m_down", "menu", {key::down}, {pad::thumbstick_l_down, pad::dpad_down}},
    {"m_left", "menu", {key::left}, {pad::thumbstick_l_left, pad::dpad_left}},
    {"m_right", "menu", {key::right}, {pad::thumbstick_l_right, pad::dpad_right}},
    {"toggle_left", "menu", {}, {pad::trigger_l, pad::shoulder_l}},
    {"toggle_right", "menu", {}, {pad::trigger_r, pad::shoulder_r}},
    {"aim_up", "aim", {}, {pad::thumbstick_r_up}},
    {"aim_down", "aim", {}, {pad::thumbstick_r_down}},
    {"aim_left", "aim", {}, {pad::thumbstick_r_left}},
    {"aim_right", "aim", {}, {pad::thumbstick_r_right}},
    {"action", "", {}, {}, {on_screen}},
};
// Stops the build when a verb is added without its row, as long as action stays the last verb.
// Only the counts are compared, so rows in the wrong order would still compile.
static_assert(std::size(verb_table) == std::size_t(verb::action) + 1);

// This is the full count only while gamecube is the last pad_type. It sizes the label rows and
// ends the loop in default_input.
constexpr std::size_t pad_type_count = std::size_t(pad_type::gamecube) + 1;

struct button_labels {
    pad_input input;
    std::array<std::string_view, pad_type_count> by_pad_type; ///< empty where the pad has no such button
};

// The columns stand in the order of pad_type, with gamecube last: face_west is "X" in the first
// column and "B" on that pad. A new pad type needs its column in every row, since a row that is
// too short is filled up with empty texts.
constexpr button_labels button_table[]{
    {pad::face_south, {"A", "A", "cross", "cross", "cross", "B", "face south", "face south", "A"}},
    {pad::face_east, {"B", "B", "circle", "circle", "circle", "A", "face east", "face east", "X"}},
    {pad::face_west, {"X", "X", "square", "square", "square", "Y", "face west", "face west", "B"}},
    {pad::face_north, {"Y", "Y", "triangle", "triangle", "triangle", "X", "face north", "face north", "Y"}},
    {pad::shoulder_l, {"LB", "LB", "L1", "L1", "L1", "L", "SL", "SL", ""}},
    {pad::shoulder_r, {"RB", "RB", "R1", "R1", "R1", "R", "SR", "SR", "Z"}},
    {pad::trigger_l, {"LT", "LT", "L2", "L2", "L2", "ZL", "", "", "L"}},
    {pad::trigger_r, {"RT", "RT", "R2", "R2", "R2", "ZR", "", "", "R"}},
    {pad::select, {"view", "back", "create", "share", "select", "minus", "capture", "home", ""}},
    {pad::start, {"menu", "start", "options", "options", "start", "plus", "minus", "plus", "start"}},
    {pad::guide, {"", "", "", "", "", "home", "", "", "home"}},
    {pad::misc_1, {"share", "", "mic", "", "", "capture", "", "", "capture"}},
    {pad::touchpad_click, {"", "", "touchpad click", "touchpad click", "", "", "", "", ""}},
    {pad::paddle_1, {"P1", "", "RB", "", "", "", "", "", ""}},
    {pad::paddle_2, {"P2", "", "LB", "", "", "", "", "", ""}},
    {pad::paddle_3, {"P3", "", "", "", "", "", "", "", ""}},
    {pad::paddle_4, {"P4", "", "", "", "", "", "", "", ""}},
};

/// A single Joy-Con has one stick and no d-pad.
constexpr std::pair<pad_input, std::string_view> joycon_stick[]{
    {pad::thumbstick_l_up, "thumbstick up"},       {pad::thumbstick_l_down, "thumbstick down"},
    {pad::thumbstick_l_left, "thumbstick left"},   {pad::thumbstick_l_right, "thumbstick right"},
    {pad::thumbstick_l_click, "thumbstick click"},
};

/// The d-pad and the sticks mostly go by their own names.
std::string_view direction_label(pad_type type, pad_input input)
{
    const bool playstation = type == pad_type::ps5 || type == pad_type::ps4 || type == pad_type::psx;
    if (playstation && input == pad::thumbstick_l_click)
        return "L3";
    if (playstation && input == pad::thumbstick_r_click)
        return "R3";
    // The prefix is cut off by its length of 8 and not compared, so the names of the inputs that
    // come here must begin with "gamepad ". A name shorter than that would make substr throw.
    return name_of(input).substr(std::string_view("gamepad ").size());
}

// An empty text is left out of the list instead of being stored, so the input counts as having no
// label on that pad and takes the fallback type's. On gamecube this happens to shoulder_l.
void add_labels(std::vector<pad_label>& labels, pad_type type)
{
    for (const button_labels& row : button_table) {
        if (const std::string_view text = row.by_pad_type[std::size_t(type)]; !text.empty())
            labels.push_back({type, row.input, text});
    }
    if (type == pad_type::switch_joycon_left || type == pad_type::switch_joycon_right) {
        for (const auto& [input, text] : joycon_stick)
            labels.push_back({type, input, text});
    } else {
        // Walks the numbers of the enum, so the d-pad and both sticks must stand together in
        // pad_input between these two ends. Anything placed among them would get a label here as
        // well, and on most pads a second one if it also had a row in button_table.
        for (int input = int(pad::dpad_up); input <= int(pad::thumbstick_r_click); ++input)
            labels.push_back({type, pad(input), direction_label(type, pad(input))});
    }
}

} // namespace

verb_input default_input(pad_type native_pad)
{
    binding_labels labels{.not_a_binding = "Not a binding", .empty = "Empty", .fallback_type = native_pad};
    for (std::size_t type = 0; type < pad_type_count; ++type)
        add_labels(labels.pad_labels, pad_type(type));
    return {verb_table, std::move(labels)};
}

void setup_gamepad_1(verb_input& input)
{
    // Player 0's "gamepad" profile is the source for both players, so they start with the same
    // bindings.
    for (int player = 0; player < verb_input::player_count; ++player)
        input.copy_profile(0, "gamepad", player, "gamepad_1");
}

} // namespace brindlecart
