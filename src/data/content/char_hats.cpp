/*
 * Lists the unlockable characters and hats and finds an entry by kind and number. Two numberings
 * meet here: an id is a position in the list across both kinds, while an index counts within one
 * kind. Position 3, for instance, is hat 6, and position 6 is character 1. Reordering rows changes
 * ids, and changing an index alters what a slot's stored number means.
 */
#include "data/content/char_hats.h"

#include "generated/sprites.h"

namespace brindlecart {
namespace {

constexpr unlock_kind character = unlock_kind::character;
constexpr unlock_kind hat = unlock_kind::hat;

} // namespace

// Save files hold positions in this list, and a new slot owns the first four.
constexpr std::array<char_hat_entry, character_count + hat_count> char_hats{{
    {character, 0, spr_portrait_eve, "eve"},
    {character, 2, spr_portrait_croc, "croc"},
    {hat, 0, spr_trans, ""},
    {hat, 6, spr_hat_icon_party, "party"},
    {hat, 1, spr_hat_icon_helmet, "helmet"},
    {hat, 2, spr_hat_icon_cboy, "cboy"},
    {character, 1, spr_portrait_bear, "bear"},
    {character, 3, spr_portrait_peng, "penguin"},
    {hat, 3, spr_hat_icon_wellie, "wellie"},
    {hat, 4, spr_hat_icon_top, "top"},
    {hat, 5, spr_hat_icon_pan, "pan"},
    {hat, 7, spr_hat_icon_cone, "cone"},
    {hat, 8, spr_hat_icon_wreath, "wreath"},
    {hat, 9, spr_hat_icon_party2, "party2"},
    {hat, 10, spr_hat_icon_hair, "hair"},
    {hat, 11, spr_hat_icon_hair2, "hair2"},
    {character, 4, spr_portrait_liz, "liz"},
    {character, 5, spr_portrait_sheep, "sheep"},
    {hat, 12, spr_hat_icon_bucket, "bucket"},
    {hat, 13, spr_hat_icon_cap, "cap"},
    {hat, 14, spr_hat_icon_duck, "duck"},
    {hat, 15, spr_hat_icon_lamp, "lamp"},
    {character, 6, spr_portrait_pup, "pup"},
    {character, 7, spr_portrait_panda, "panda"},
    {hat, 16, spr_hat_icon_flower, "flower"},
    {hat, 17, spr_hat_icon_icecream, "icecream"},
    {hat, 18, spr_hat_icon_mining, "mining"},
    {hat, 19, spr_hat_icon_skate, "skate"},
    {hat, 20, spr_hat_icon_witch, "witch"},
    {hat, 21, spr_hat_icon_horned, "horned"},
    {hat, 22, spr_hat_icon_sombrero, "sombrero"},
    {hat, 23, spr_hat_icon_beanie, "beanie"},
}};

const char_hat_entry& char_hat_of(unlock_kind kind, int index)
{
    // A kind and index pair occurs once in the list, so the first match is the only one. The
    // reference points into the constant list and stays valid for the whole run.
    for (const char_hat_entry& entry : char_hats)
        if (entry.unlock_type == kind && entry.index == index)
            return entry;
    // Reached for a character outside 0 to 7 or a hat outside 0 to 23.
    throw fatal_error("there is no character or hat number " + std::to_string(index));
}

} // namespace brindlecart
