/*
 * Holds the recordings that each character can say, in one table for each occasion. A row belongs
 * to the character of the same number, and by_character::pick turns to the last row for a number
 * out of range. The compiler refuses a row too many but not one too few: the rows after the gap
 * would then move up by one character and leave an empty list at the end. The header must be
 * included here, since its extern declarations give these constexpr tables external linkage. A
 * greeting without a number of its own waves for 55 frames, a little under a second.
 */
#include "runtime/voice_lines.h"

#include "generated/sounds.h"

namespace brindlecart {

// clang-format off
constexpr by_character<greeting_line> greetings{{
    {{snd_eve_bobido, 34}, {snd_eve_badam, 47}, {snd_eve_bibip, 43}, {snd_eve_bingbong, 37}, {snd_eve_whoo, 27},
     {snd_eve_whohoo, 37}, {snd_eve_dudu, 47}, {snd_eve_aya, 37}, {snd_eve_waketi, 72}},
    {{snd_bear_aya, 44}, {snd_bear_badampi, 66}, {snd_bear_bapada, 57}, {snd_bear_bingbong, 50}, {snd_bear_haha_7},
     {snd_bear_owyo, 44}, {snd_bear_bodolo, 47}, {snd_bear_bapity, 45}, {snd_bear_waketi_2, 88},
     {snd_bear_bapodo_2, 67}},
    {{snd_croc_aha, 34}, {snd_croc_aya, 47}, {snd_croc_bapeti_1}, {snd_croc_bapeti_2}, {snd_croc_bingbong, 40},
     {snd_croc_bopeti, 44}, {snd_croc_didi, 47}, {snd_croc_bopeti}, {snd_croc_bipety, 50}},
    {{snd_peng_abam}, {snd_peng_abu}, {snd_peng_amama}, {snd_peng_ante}, {snd_peng_aya}, {snd_peng_baba},
     {snd_peng_bobo, 80}, {snd_peng_bubu, 70}, {snd_peng_doo}, {snd_peng_haha_1, 70}, {snd_peng_haha_2, 88},
     {snd_peng_haha_3, 70}, {snd_peng_haha_4, 88}, {snd_peng_haha_4, 88}},
    {{snd_liz_aya}, {snd_liz_badam}, {snd_liz_dudu}, {snd_liz_bingbong}, {snd_liz_bopido}, {snd_liz_didi},
     {snd_liz_wohihi}},
    {{snd_sheep_aya}, {snd_sheep_badam}, {snd_sheep_bingbong}, {snd_sheep_bopido}, {snd_sheep_dada}, {snd_sheep_didi},
     {snd_sheep_skipety_2}},
    {{snd_pup_klonki}, {snd_pup_daa}, {snd_pup_baba_2}, {snd_pup_bingbong}, {snd_pup_baba}, {snd_pup_pikabowo_1},
     {snd_pup_lia}, {snd_pup_dibi}},
    {{snd_panda_aya}, {snd_panda_bopido}, {snd_panda_bopido_2}, {snd_panda_dipety}, {snd_panda_bopido_2},
     {snd_panda_roiro}, {snd_panda_sapata}, {snd_panda_tiko_2}},
    {{snd_eve_aha, 0}},
}};
// clang-format on

constexpr by_character<sound> cheers{{
    {snd_eve_bibip, snd_eve_wee, snd_eve_didi, snd_eve_dudu, snd_eve_aya, snd_eve_skipety},
    {snd_bear_mmm, snd_bear_bopom},
    {snd_croc_popopa, snd_croc_oya},
    {snd_peng_bobo, snd_peng_baba},
    {snd_liz_wohihi, snd_liz_haha_1, snd_liz_yahoo, snd_liz_yea},
    {snd_sheep_wohihi, snd_sheep_aya},
    {snd_pup_baba, snd_pup_lia},
    {snd_panda_aya, snd_panda_aya_2},
    {snd_eve_yah},
}};

// Each character has two lines and the last row a single one, so a character number of -1 gives
// snd_eve_aya every time.
constexpr by_character<sound> waving_lines{{
    {snd_eve_aya, snd_eve_dudu},
    {snd_bear_aya, snd_bear_owyo},
    {snd_croc_bapeti_1, snd_croc_aya},
    {snd_peng_amama, snd_peng_abam},
    {snd_liz_aya, snd_liz_didi},
    {snd_sheep_bopido, snd_sheep_didi},
    {snd_pup_dibi, snd_pup_baba_2},
    {snd_panda_sapata, snd_panda_tiko},
    {snd_eve_aya},
}};

// Rows may differ in length, and the longer one is, the less often each of its lines is heard. The
// snd_peng row has seven, so each comes about once in seven picks, against once in two for the
// snd_bear row.
constexpr by_character<sound> pointing_lines{{
    {snd_eve_skipety, snd_eve_bibip},
    {snd_bear_bapada, snd_bear_bodolo},
    {snd_croc_bipety, snd_croc_bopeti},
    {snd_peng_bubu, snd_peng_bobo, snd_peng_bye, snd_peng_haha_2, snd_peng_haha_3, snd_peng_haha_4, snd_peng_haha_5},
    {snd_liz_skipety, snd_liz_dudu, snd_liz_badam},
    {snd_sheep_wao, snd_sheep_skipety_1},
    {snd_pup_klonki, snd_pup_bingbong},
    {snd_panda_dipety, snd_panda_skipety_2},
    {snd_eve_bibip},
}};

// Repeats set the odds. In the first row snd_eve_ha_1 fills three places of four, so it is heard
// about three times as often as snd_eve_ha_2. The sixth to the eighth row borrow the snd_eve
// shouts, and naming both twice gives the same even odds as naming them once.
constexpr by_character<sound> jump_shouts{{
    {snd_eve_ha_1, snd_eve_ha_1, snd_eve_ha_1, snd_eve_ha_2},
    {snd_bear_ha_1, snd_bear_ha_2, snd_bear_ha_3, snd_bear_ha_4},
    {snd_croc_ha_1, snd_croc_ha_2, snd_croc_ha_3, snd_croc_ha_1},
    {snd_peng_ha_1, snd_peng_ha_2, snd_peng_ha_3, snd_peng_ha_2},
    {snd_liz_ha_1, snd_liz_ha_2, snd_liz_ha_1, snd_liz_ha_2},
    {snd_eve_ha_1, snd_eve_ha_2, snd_eve_ha_1, snd_eve_ha_2},
    {snd_eve_ha_1, snd_eve_ha_2, snd_eve_ha_1, snd_eve_ha_2},
    {snd_eve_ha_1, snd_eve_ha_2, snd_eve_ha_1, snd_eve_ha_2},
    {snd_eve_ha_1},
}};

// A recording may stand in several tables: snd_peng_haha_2 is also a greeting and a pointing line,
// so replacing it changes all three occasions. Its waving time of 88 frames is kept only with the
// greeting.
constexpr by_character<sound> laughs{{
    {snd_eve_haha_1, snd_eve_haha_2, snd_eve_haha_3, snd_eve_haha_4, snd_eve_haha_5},
    {snd_bear_haha_1, snd_bear_haha_2, snd_bear_haha_3, snd_bear_haha_4, snd_bear_haha_5, snd_bear_haha_6,
     snd_bear_haha_7, snd_bear_haha_8, snd_bear_haha_9},
    {snd_croc_haha_1, snd_croc_badudu, snd_croc_waketi_2, snd_croc_tune_1, snd_croc_tune_2, snd_croc_lodutu,
     snd_croc_haha_2, snd_croc_haha_3, snd_croc_haha_4},
    {snd_peng_haha_1, snd_peng_haha_2, snd_peng_haha_3, snd_peng_haha_4, snd_peng_haha_5},
    {snd_liz_haha_1, snd_liz_haha_2, snd_liz_haha_3, snd_liz_haha_4, snd_liz_waowao},
    {snd_sheep_haha_1, snd_sheep_haha_2, snd_sheep_haha_3, snd_sheep_haha_4, snd_sheep_haha_5},
    {snd_pup_tadoki, snd_pup_pikabowo_1, snd_pup_wee},
    {snd_panda_roiro_2, snd_panda_haha_1, snd_panda_bopido_2, snd_panda_aya, snd_panda_tiko},
    {snd_eve_aha},
}};

} // namespace brindlecart
