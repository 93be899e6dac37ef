/*
 * Plays levels either as chosen, one after another in a single sitting, or as a campaign that goes
 * on until nothing is left to win. The campaign opens a new sitting on the same saves each round,
 * so it also tests that progress survives a restart.
 */
#include "playthrough/modes.h"
#include "playthrough/sitting.h"

namespace brindlecart::playthrough {
namespace {

// Unlocks count only while something is still missing and this level has not given its full
// number; missing cards are reason enough by themselves.
bool has_more_to_give(const progress& won, level which)
{
    const unlock_progress& unlocked = won.in_play().unlocked;
    const bool grants = !unlocked.missing().empty() && unlocked.of(which).num < level_unlockables(which);
    return grants || won.cards_owned(which) < won.cards_in_all(which);
}

} // namespace

void play_levels(const options& chosen)
{
    const auto saves = open_saves(chosen);
    sitting child(chosen, *saves, chosen.seed);
    for (const level which : chosen.levels)
        child.play(which);
}

void play_campaign(const options& chosen)
{
    constexpr int most_rounds = 200;
    const auto saves = open_saves(chosen);
    std::optional<slot_struct> left_as;
    for (int round = 0; round < most_rounds; ++round) {
        sitting child(chosen, *saves, chosen.seed + std::uint64_t(round));
        const progress& won = child.rig.g.progress;
        // Skipped in the first round, which has no earlier state to compare with.
        if (left_as && won.in_play() != *left_as)
            throw stuck("the restart lost progress" + child.whereabouts());

        std::vector<level> open;
        std::ranges::copy_if(playable_levels, std::back_inserter(open),
                             [&](level l) { return has_more_to_give(won, l); });
        if (open.empty() && won.in_play().unlocked.missing().empty())
            return;
        if (open.empty())
            throw stuck("characters or hats are left that no level gives");
        // The round number takes the open levels in turn: round 5 with three of them picks index
        // 2.
        child.play(open[std::size_t(round) % open.size()]);
        // Kept as a copy, because the sitting and its progress end with the round.
        left_as = won.in_play();
    }
    throw stuck("the campaign does not end");
}

} // namespace brindlecart::playthrough
