/*
 * Checks how raw device states become verbs for each player, and how bindings are changed, saved
 * and labelled. A test sets keys, pads or touch in a shared device record and runs frames, and the
 * input object derives from them what is pressed, held or repeated. Device states last from frame
 * to frame until a test changes them, so a key that was set stays down.
 */
#include "runtime/verbs.h"

#include <gtest/gtest.h>

namespace brindlecart {
namespace {

struct verbs : testing::Test {
    void frame(double seconds = 1.0 / 60)
    {
        // The update has to come first: it still sees a press that began and ended within this
        // frame, which is over once the next frame begins.
        input.update(devices, seconds);
        devices.begin_next();
    }

    verb_input input = default_input();
    input_frame devices;
};

TEST_F(verbs, a_click_within_one_frame_is_still_a_press)
{
    devices.mouse_left.set(true);
    devices.mouse_left.set(false);
    frame();
    EXPECT_TRUE(input.pressed(verb::accept));
    // Player 1 gets nothing from the mouse, which serves player 0 here.
    EXPECT_FALSE(input.pressed(verb::accept, 1));
    EXPECT_FALSE(input.held(verb::accept));
    frame();
    EXPECT_FALSE(input.pressed(verb::accept));
}

TEST_F(verbs, one_key_serves_all_its_verbs_and_a_finger_serves_none)
{
    devices.keys[key::escape].set(true);
    devices.touch.set(true);
    frame();
    EXPECT_TRUE(input.pressed(verb::pause) && input.pressed(verb::cancel));
    EXPECT_FALSE(input.pressed(verb::accept) || input.long_held(verb::pause));
    // One long frame takes the hold to about 0.62 seconds, enough for a long hold, while the press
    // itself belonged to the first frame only.
    frame(0.6);
    EXPECT_TRUE(input.long_held(verb::pause));
    EXPECT_FALSE(input.pressed(verb::pause));
}

TEST_F(verbs, a_kept_direction_repeats_after_a_delay_at_any_frame_rate)
{
    for (const int frame_rate : {30, 144}) {
        devices.keys[key::up].set(true);
        frame();
        EXPECT_EQ(input.opposing(verb::m_up, verb::m_down), -1);
        int moved = input.opposing_repeat(verb::m_up, verb::m_down);
        // One second passes at either rate. A direction that counted in each frame would add up to
        // -30 or -144, not to -4 both times.
        for (int count = 0; count < frame_rate; ++count) {
            frame(1.0 / frame_rate);
            moved += input.opposing(verb::m_up, verb::m_down) + input.opposing_repeat(verb::m_up, verb::m_down);
        }
        EXPECT_EQ(moved, -4) << frame_rate;
        // No frame runs before the key goes down again, so release and press fall into one frame
        // and must still count as a new press.
        devices.keys[key::up].set(false);
    }
    devices.keys[key::up].set(true);
    devices.keys[key::down].set(true);
    frame();
    EXPECT_EQ(input.opposing(verb::m_up, verb::m_down), 0);
}

TEST_F(verbs, gamepads_are_dealt_out_as_they_come_and_go)
{
    devices.gamepads = {{.id = 7}, {.id = 9}};
    devices.gamepads[0].inputs[pad_input::dpad_left].set(true);
    devices.gamepads[1].inputs[pad_input::start].set(true);
    frame();
    EXPECT_TRUE(input.pressed(verb::left, 0) && input.pressed(verb::pause, 1));
    EXPECT_FALSE(input.pressed(verb::left, 1) || input.pressed(verb::pause, 0));

    // With the first pad gone, the second one moves up to player 0. Its start button was already
    // down, so it is held there but not newly pressed.
    devices.gamepads.erase(devices.gamepads.begin());
    frame();
    EXPECT_TRUE(input.held(verb::pause, 0));
    EXPECT_FALSE(input.held(verb::left) || input.pressed(verb::pause, 0));
}

TEST_F(verbs, hot_swapping_follows_the_last_press)
{
    input.set_mode(source_mode::hot_swap);
    devices.gamepads = {{.id = 7}, {.id = 9}};
    devices.keys[key::space].set(true);
    frame();
    EXPECT_TRUE(input.held(verb::dash));
    // Space is still down, but the pad had the last press, so the keyboard's dash ends. Player 1
    // gets nothing, as the pad now works for player 0.
    devices.gamepads[1].inputs[pad_input::start].set(true);
    frame();
    EXPECT_TRUE(input.pressed(verb::pause));
    EXPECT_FALSE(input.held(verb::dash) || input.pressed(verb::pause, 1));
}

TEST_F(verbs, rebinding_swaps_within_a_group_and_survives_export_and_import)
{
    setup_gamepad_1(input);
    // A key cannot go into the gamepad's profile, so this changes nothing and returns false.
    EXPECT_FALSE(input.rebind(verb::accept, 0, key::space, "gamepad"));
    EXPECT_TRUE(input.rebind(verb::accept, 0, key::space, "keyboard_and_mouse"));
    const std::string saved = input.export_settings();

    input = default_input();
    EXPECT_FALSE(input.verify_settings(saved)) << "a profile is unknown";
    setup_gamepad_1(input);
    EXPECT_TRUE(input.verify_settings(saved));
    // Verifying must only look: the bindings still differ from the saved ones until the import.
    EXPECT_NE(input.export_settings(), saved);
    EXPECT_TRUE(input.import_settings(saved));
    devices.keys[key::space].set(true);
    frame();
    // Dash was on space before and keeps it, being outside the group of accept. Erase is inside
    // the group and ends up with enter in exchange.
    EXPECT_TRUE(input.pressed(verb::accept) && input.pressed(verb::dash));
    EXPECT_EQ(input.bindings(verb::erase, "keyboard_and_mouse")[0], binding{key::enter});
}

TEST_F(verbs, a_damaged_record_changes_nothing)
{
    const std::string good = input.export_settings();
    // Makes two changes to a good record: first a valid one, then the damage. An import that
    // applied the record piece by piece would leave f1 behind, and the comparison with the good
    // export would show it.
    const auto with = [&good](std::string_view old, std::string_view replacement) {
        std::string changed = good;
        changed.replace(changed.find("\"shift\""), 7, "\"f1\""); // a sound change, which must not get through either
        return changed.replace(changed.rfind(old), old.size(), replacement);
    };
    // Covers text that is no JSON or breaks off, nesting 100,000 deep, a number too large for a
    // double, and well-formed records with wrong types, missing entries or unknown names.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("[1, 2]"), std::string("\xff\xfe"), good.substr(0, 500),
          std::string(100'000, '[') + std::string(100'000, ']'),
          std::string(R"({"source_mode": "shared", "players": [[1, 2, 3], 1e999]})"),
          std::string(R"({"source_mode": "shared", "players": [[1, 2, 3], "a"]})"), with("\"shared\"", "3"),
          with("\"escape\"", "\"any key\""), with("\"escape\"", "\"gamepad start\""), with("\"escape\"", "{}"),
          with("\"escape\",", ""), with("\"accept\"", "\"agree\""), with("\"touch\"", "\"wand\"")}) {
        EXPECT_FALSE(input.import_settings(text)) << text.substr(0, 80);
        EXPECT_EQ(input.export_settings(), good);
    }
}

TEST_F(verbs, labels_fall_back_to_the_native_pad_and_then_to_the_name)
{
    // The pad type's own label comes first, then that of the pad the input was made for, and last
    // the binding's name. GameCube has no label for shoulder_l, so it reads LB here and L1 once
    // the input is made for a PS5 pad.
    const std::tuple<std::optional<binding>, pad_type, std::string_view> cases[]{
        {std::nullopt, pad_type::ps4, "Not a binding"},
        {binding{}, pad_type::ps4, "Empty"},
        {key::escape, pad_type::ps4, "escape"},
        {pad_input::face_south, pad_type::ps4, "cross"},
        {pad_input::thumbstick_l_click, pad_type::ps4, "L3"},
        {pad_input::thumbstick_l_up, pad_type::switch_joycon_left, "thumbstick up"},
        {pad_input::dpad_left, pad_type::switch_joycon_left, "dpad left"},
        {pad_input::shoulder_l, pad_type::gamecube, "LB"},
        {pad_input::guide, pad_type::xbox_360, "gamepad guide"},
    };
    for (const auto& [bound, type, text] : cases)
        EXPECT_EQ(input.label(bound, type), text);
    EXPECT_EQ(default_input(pad_type::ps5).label(pad_input::shoulder_l, pad_type::gamecube), "L1");
}

} // namespace
} // namespace brindlecart
