/*
 * Runs a puzzle's obstacle from its fall to its removal, as a chain of stages with one handled
 * each frame. It waits for the hero to stop, blocks until the puzzle is solved and locked, reads
 * the tiles out, scores, lets the whole word ring and starts the cut-scene. The shared puzzle
 * flags carry the signals: it sets obstacle_appeared, and waits for solved_and_locked and
 * obstacle_removed.
 */
#include "journey/spelling/obstacle.h"

#include "generated/sprites.h"
#include "journey/spelling/spelling_game.h"
#include "runtime/music_player.h"
#include "runtime/sounds.h"

namespace brindlecart {
namespace {

struct obstacle_kind {
    sprite picture;
    double frame_speed = 0.15;
    bool stays_for_the_cutscene = false; ///< the others leave their part to a track of it
};

obstacle_kind obstacle_of(level spelling_level)
{
    constexpr obstacle_kind obstacle_vine{spr_obstacle_vine};
    constexpr obstacle_kind obstacle_monster{.picture = spr_obstacle_monster, .frame_speed = 0.11};
    constexpr obstacle_kind obstacle_darkcloud{.picture = spr_obstacle_darkcloud, .stays_for_the_cutscene = true};
    switch (spelling_level) {
    case level::cave: return obstacle_monster;
    case level::sky: return obstacle_darkcloud;
    default: return obstacle_vine;
    }
}

constexpr double frames_per_letter = 50;

} // namespace

obstacle_parent::obstacle_parent(game& g, vec2 at, double ground)
    : sorting_parent(g, at, obstacle_of(g.scene.in_level).picture, 55), y_origin(ground)
{
}

void obstacle_parent::update()
{
    approach(pos.y, y_origin, 50 * g.clock.gs);
}

void obstacle_parent::begin_frame()
{
    frame += obstacle_of(g.scene.in_level).frame_speed * g.clock.gs;
    switch (at_stage) {
    case stage::arriving: await_the_hero(); break;
    case stage::blocking:
        if (g.puzzle.solved_and_locked)
            start_reading();
        break;
    case stage::reading: read_on(); break;
    case stage::scored: let_the_word_ring(); break;
    case stage::explained: play_solution(); break;
    case stage::being_cleared:
        if (g.puzzle.obstacle_removed)
            give_way();
        break;
    }
}

void obstacle_parent::await_the_hero()
{
    constexpr double time_to_appear = 5;
    const bool still_running = g.entities.first<player>()->state == hero_doing::run;
    // Running sets the count back to 0, so the hero has to stand for more than five frames in one
    // stretch.
    appear_timer = still_running ? 0 : appear_timer + g.clock.gs;
    if (appear_timer > time_to_appear) {
        g.puzzle.obstacle_appeared = true;
        at_stage = stage::blocking;
    }
}

void obstacle_parent::start_reading()
{
    g.entities.first<player>()->state = hero_doing::listen;
    g.puzzle.card_placed = false;
    // Needs a card in the frame, as the result is not checked. Clearing card_placed above doesn't
    // touch the card's own flag, so the search still finds it.
    solved = *placed_card(g);
    for (letter& tile : g.entities.all<letter>())
        letter_array.emplace_back(tile);
    // The tiles were made in shuffled order; by now they sit on their slots, so sorting by
    // position gives the spelling.
    std::sort(letter_array.begin(), letter_array.end(),
              [](const auto& a, const auto& b) { return a->pos.x < b->pos.x; });
    at_stage = stage::reading;
}

void obstacle_parent::read_on()
{
    explain_timer += g.clock.gs;
    if (explain_timer <= frames_per_letter)
        return;
    // Tested after the pause, so the last letter also gets its time before the word is scored. The
    // timer is not reset here, and let_the_word_ring counts on from just over 50.
    if (letters_read == letter_array.size()) {
        score();
        return;
    }
    letter_array[letters_read++]->be_read();
    explain_timer = 0;
}

void obstacle_parent::score()
{
    // Looks for lost gold, not for unspoilt gold, because be_read has already turned the unspoilt
    // slots into confirmed ones.
    const auto is_spoilt = [](const place_letter_slot& s) { return s.first_try() == place_letter_slot::gold::lost; };
    g.puzzle.score(g.entities.find<place_letter_slot>(is_spoilt) == nullptr);
    solved->start_pulse();
    play_speech(g, solved->word.sound);
    at_stage = stage::scored;
}

void obstacle_parent::let_the_word_ring()
{
    // For three letters this is 50 + 10 * 4 = 90: the pulse lasts about 40 frames, and the
    // cut-scene follows once the timer is past 120.
    const double pulse_ends_at = frames_per_letter + 10.0 * double(letter_array.size() + 1);
    explain_timer += g.clock.gs;
    if (explain_timer > pulse_ends_at)
        solved->stop_pulse();
    if (explain_timer > pulse_ends_at + 30)
        at_stage = stage::explained;
}

void obstacle_parent::play_solution()
{
    g.puzzle.show_rack = false;
    g.layout.word_sprite_offset = -100 - g.view.cam_height; // the word rises out of the view

    player& hero = *g.entities.first<player>();
    hero.state = hero_doing::wait;
    sequence = g.spawn<cutscene>("Instances", solved->word.solution, hero, handle<entity>(*this));
    play_audio_solution(g, sequence->name());
    // Set after the cut-scene has been made; the cloud stays visible, while the vine and the
    // monster are hidden.
    render = obstacle_of(g.scene.in_level).stays_for_the_cutscene;
    at_stage = stage::being_cleared;
}

void obstacle_parent::give_way()
{
    g.entities.first<spelling_game>()->clear_away();
    g.puzzle.obstacle_appeared = false;
    // Reset for the next obstacle, which would otherwise give way as soon as it reached its last
    // stage.
    g.puzzle.obstacle_removed = false;
    restore_music_gain(g, 0.5);
    sequence.destroy();
    // The obstacle goes last, since the steps above still use its members.
    destroy();
}

} // namespace brindlecart
