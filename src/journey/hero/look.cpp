/*
 * Assembles a character in its hat from separate sprites and draws them as one figure. The
 * constructor looks up, by built names, a body for each animation, a blink and the two hat layers;
 * drawing then asks match_hat_to_head where the hat belongs on the current body frame, and places
 * hat and blink from that point. The tables are indexed by character number and by the animation
 * enum, so their rows must keep those orders.
 */
#include "journey/hero/look.h"

#include "generated/sprites.h"

namespace brindlecart {
namespace {

struct character_data {
    animation_speeds speeds;
    vec2 blink_offset; ///< from the hat's anchor
    vec2 head_offset;  ///< from the usual anchor
};

constexpr vec2 usual_anchor{-5, -42};

// clang-format off
constexpr character_data characters[character_count] = {
    // run   idle  wave happy dance  blink    head
    {{0.22, 0.13, 0.2, 0.12, 0.18}, {4, 4},  {0, 1}},   // eve
    {{0.19, 0.10, 0.2, 0.11, 0.18}, {3, 11}, {0, -10}}, // bear
    {{0.21, 0.09, 0.2, 0.12, 0.18}, {5, 7},  {-1, -4}}, // croc
    {{0.23, 0.12, 0.2, 0.10, 0.14}, {4, 9},  {4, 13}},  // penguin
    {{0.22, 0.13, 0.2, 0.12, 0.18}, {5, 7},  {0, 1}},   // liz
    {{0.19, 0.10, 0.2, 0.11, 0.18}, {3, 11}, {0, -10}}, // sheep
    {{0.22, 0.13, 0.2, 0.12, 0.18}, {1, 6},  {1, 1}},   // pup
    {{0.22, 0.13, 0.2, 0.12, 0.18}, {1, 9},  {2, 1}},   // panda
};

struct animation_data {
    std::string_view name;
    std::string_view hat_pair;
    std::array<vec2, 6> head_bob; ///< by frame; the art's rig moves the head by the same amounts
};

// Frames left out of a head_bob are zero. Several animations can share one pair of hat sprites, as
// run and land do with idle.
constexpr animation_data animations[std::size_t(animation::count)] = {
    {"idle",       "idle",  {{{2, 1},   {2, 2},   {2, 0},   {2, -2}}}},
    {"run",        "idle",  {{{1, 0},   {1, -1},  {1, 2},   {1, 0},  {1, -1},  {1, 2}}}},
    {"jump_up",    "idle",  {{{0, 0},   {0, 0}}}},
    {"jump_down",  "idle",  {{{0, -1},  {0, -1}}}},
    {"land",       "idle",  {{{0, 9},   {0, 6},   {0, 4}}}},
    {"happy",      "idle",  {{{0, -1},  {-1, -1}, {-2, 0},  {-1, 0}}}},
    {"wave",       "wave",  {{{-4, -2}, {-4, -1}, {-3, -1}, {-3, -2}}}},
    {"go",         "go",    {{{-5, -2}, {-6, -2}, {-6, -2}, {-5, -2}}}},
    {"transition", "idle",  {{{-2, -1}, {-1, -2}, {0, -1}}}},
    {"dance",      "dance", {{{2, -2},  {1, -1},  {-2, -2}, {-1, -3}}}},
    {"happy_run",  "wave",  {{{-2, 0},  {-2, -1}, {-2, 1},  {-2, 0}, {-2, -1}, {-2, 1}}}},
};
// clang-format on

sprite sprite_named(std::initializer_list<std::string_view> words)
{
    // A look of fox, for example, would give spr_fox_run for the body and spr_hat_fox_idle_top for
    // the hat above it.
    std::string name = "spr";
    for (const std::string_view word : words)
        name.append("_").append(word);
    return all_sprites().named(name);
}

} // namespace

character_look::character_look(int character_number, int hat_number) : character(character_number)
{
    load_character_sprites();
    load_hat_sprites(hat_number);
}

character_look::character_look(const slot_struct& slot, seat whose)
    : character_look(whose == seat::player_1 ? slot.character : slot.character_p2,
                     whose == seat::player_1 ? slot.hat : slot.hat_p2)
{
}

void character_look::load_character_sprites()
{
    const std::string_view name = char_hat_of(unlock_kind::character, character).look;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        bodies[i] = sprite_named({name, animations[i].name});
    blink = sprite_named({name, "blink"});
}

void character_look::load_hat_sprites(int hat_number)
{
    const std::string_view name = char_hat_of(unlock_kind::hat, hat_number).look;
    // The loop doesn't run for an empty look name, so no hat sprites are looked up for it.
    for (std::size_t i = 0; i < hats.size() && !name.empty(); ++i) {
        const std::string_view pair = animations[i].hat_pair;
        hats[i] = {sprite_named({"hat", name, pair, "top"}), sprite_named({"hat", name, pair, "bot"})};
    }
}

const animation_speeds& character_look::speeds() const
{
    return characters[character].speeds;
}

// Croc at idle frame 0 gives (-5, -42) + (-1, -4) + (2, 1) = (-4, -45). The bob goes by the body's
// own frame, and at() throws if that frame is past the sixth.
vec2 character_look::match_hat_to_head(const body_pose& pose) const
{
    const auto frame = std::size_t(body(pose.doing)->frame_at(pose.frame));
    return usual_anchor + characters[character].head_offset + animations[std::size_t(pose.doing)].head_bob.at(frame);
}

void character_look::draw(canvas& world, const body_pose& pose, vec2 at, const draw_style& style) const
{
    // The offset is scaled before it is turned: a scale of (-2, 2) takes (-4, -45) to (8, -90), so
    // the hat stays on the head of a mirrored body.
    const auto on_body = [&](vec2 offset) { return at + rotated(offset * style.scale, style.angle); };
    const hat_layers& hat = hats[std::size_t(pose.doing)];
    const vec2 anchor = match_hat_to_head(pose);

    // The order of drawing makes the depth: the lower hat layer goes behind the body, the blink
    // over it, and the upper layer in front of them all.
    world.draw(hat.bottom, pose.frame, on_body(anchor), style);
    world.draw(body(pose.doing), pose.frame, at, style);
    if (pose.blinking)
        world.draw(blink, pose.frame, on_body(anchor + characters[character].blink_offset), style);
    world.draw(hat.top, pose.frame, on_body(anchor), style);
}

void character_look::need_art(wanted_art& art, animation doing) const
{
    art.need(body(doing));
    if (const sprite hat = hats[std::size_t(doing)].top)
        art.need(hat);
}

} // namespace brindlecart
