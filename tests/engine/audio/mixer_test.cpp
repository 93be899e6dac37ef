/*
 * Checks the mixer and the sound bank by moving time forward by hand and asking which voices still
 * play and at what gain, so no sound device is needed. The bank's tests load groups step by step,
 * partly through a courier that holds files back until the test lets them go. The last tests spoil
 * data files and recordings in a folder of their own and expect an error that names the culprit.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/recording.h"
#include "engine/audio/test_sounds.h"
#include "support/slow_courier.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace brindlecart {
namespace {

using namespace test_sounds;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct silent_mixer : testing::Test {
    // Without an output, time passes for the voices just by advance, which makes the sums in the
    // tests below exact.
    mixer audio{all, files()};
};

TEST_F(silent_mixer, a_voice_lasts_as_long_as_its_sound_at_its_pitch)
{
    const voice plain = audio.play(tone);
    const voice high = audio.play(tone, {.pitch = 2});
    const voice looped = audio.play(tone, {.loop = true});
    audio.advance(0.26);
    EXPECT_TRUE(audio.is_playing(plain));
    EXPECT_FALSE(audio.is_playing(high));
    audio.advance(0.26);
    EXPECT_FALSE(audio.is_playing(plain));
    EXPECT_TRUE(audio.is_playing(looped));
}

TEST_F(silent_mixer, an_ended_voice_never_names_a_later_one)
{
    const voice old = audio.play(tone);
    audio.stop(old);
    const voice later = audio.play(tone);
    // Orders to an ended voice, or to one that was never started, must do nothing. If the number
    // of the old voice were simply used again, they would hit the later one.
    for (const voice gone : {old, voice{}}) {
        audio.fade_out(gone, 100);
        audio.stop(gone);
        EXPECT_FALSE(audio.is_playing(gone));
    }
    audio.advance(0.1);
    EXPECT_TRUE(audio.is_playing(later));
}

// The 10 s under pause must not count: 0.3 + 0.19 = 0.49 s is just short of the tone's 0.5 s, and
// 0.02 s more ends it.
TEST_F(silent_mixer, a_paused_voice_keeps_its_place)
{
    const voice held = audio.play(tone);
    audio.advance(0.3);
    audio.pause(held);
    audio.advance(10);
    audio.resume(held);
    audio.advance(0.19);
    EXPECT_TRUE(audio.is_playing(held));
    audio.advance(0.02);
    EXPECT_FALSE(audio.is_playing(held));
}

TEST_F(silent_mixer, a_fade_out_ends_a_voice_where_a_target_of_zero_only_silences_it)
{
    const voice faded = audio.play_pattern("theme");
    const voice silenced = audio.play_pattern("theme");
    // The last number is a speed in gain per second, so from 1 to 0 takes 0.5 s: still fading at
    // 0.4 s, over at 0.51 s.
    audio.fade_out(faded, 2);
    // A new target does not call back a voice that is already fading out.
    audio.set_gain_target(faded, 1, 2);
    audio.set_gain_target(silenced, 0, 2);
    audio.advance(0.4);
    EXPECT_TRUE(audio.is_fading_out(faded));
    EXPECT_FALSE(audio.is_fading_out(silenced));
    audio.advance(0.11);
    EXPECT_FALSE(audio.is_playing(faded));
    ASSERT_TRUE(audio.is_playing(silenced));
    EXPECT_EQ(audio.find(silenced)->mix.gain, 0);
}

TEST_F(silent_mixer, a_category_glides_to_its_target_and_touches_only_its_own_voices)
{
    audio.category("music").set_gain(0.6);
    const voice music = audio.play_pattern("theme");
    const voice effect = audio.play(long_a, {.gain = 0.7});
    // At 0.5 per second, 0.4 s takes the category from 0.6 to 0.4. The later 5 s would carry it
    // far below 0.2 if it did not stop at its target. The factor 0.5 in the checks is the theme's
    // own part of the gain.
    audio.category("music").set_gain_target(0.2, 0.5);
    audio.advance(0.4);
    EXPECT_DOUBLE_EQ(audio.find(music)->mix.gain, 0.5 * 0.4);
    audio.advance(5);
    EXPECT_DOUBLE_EQ(audio.find(music)->mix.gain, 0.5 * 0.2);
    EXPECT_DOUBLE_EQ(audio.find(effect)->mix.gain, 0.7);
}

TEST_F(silent_mixer, a_voice_on_the_emitter_follows_it_and_fades_between_the_two_distances)
{
    const voice placed = audio.play(long_a, {.on_emitter = true});
    audio.move_listener({1000, 50});
    // The gain is full up to 250 away, 0.625 at 400 on either side, and stays at 0.5 from 500 on,
    // so a far emitter is never silent. The first pair settles the type for the bare braces after
    // it.
    for (const auto& [away, gain] : {std::pair{0.0, 1.0}, {250, 1}, {-400, 0.625}, {500, 0.5}, {9000, 0.5}}) {
        audio.move_emitter({1000 + away, 50});
        audio.advance(0.01);
        EXPECT_DOUBLE_EQ(audio.find(placed)->mix.gain, gain) << away;
    }
}

// Loading goes by calls of advance and not by seconds: a whole second is one step, and a step of
// no time finishes the group. Asking again half way does not start it over, but dropping it does,
// as the second round shows.
TEST_F(silent_mixer, a_group_loads_over_frames_and_starts_over_once_dropped)
{
    for (int round = 0; round < 2; ++round) {
        audio.load_group("archive");
        audio.advance(1);
        EXPECT_FALSE(audio.is_loaded("archive"));
        audio.load_group("archive");
        audio.advance(0);
        EXPECT_TRUE(audio.is_loaded("archive"));
        audio.drop_group("archive");
        EXPECT_FALSE(audio.is_loaded("archive"));
    }
}

TEST(sound_bank, holds_a_recording_only_while_its_group_is_wanted)
{
    sound_bank bank(all, files(), true);
    // The pointer that is handed back counts as one owner itself, so a second owner means that the
    // bank keeps the recording. The tone is kept before any group has been asked for.
    const auto is_held = [&bank](sound which) { return bank.recording_of(which).use_count() > 1; };
    EXPECT_TRUE(is_held(tone));
    EXPECT_FALSE(is_held(chord));
    bank.load_group("band");
    bank.load_some();
    EXPECT_TRUE(is_held(chord));
    bank.drop_group("band");
    EXPECT_FALSE(is_held(chord));
}

TEST(sound_bank, a_group_waits_for_its_files_but_not_for_the_sounds_that_it_leaves_out)
{
    slow_courier courier({"sound/chord.ogg"});
    sound_bank bank(all, shipped_files(BRINDLECART_TESTS_DIR "/engine/audio", &courier), true);
    bank.load_group("band");
    bank.load_some();
    bank.load_some();
    EXPECT_FALSE(bank.is_loaded("band"));
    EXPECT_FALSE(bank.has_arrived(chord));
    // From here on the courier has the file, and the next load_some can finish the group.
    courier.held_back.clear();
    bank.load_some();
    EXPECT_TRUE(bank.is_loaded("band"));

    // The archive's sounds have no files: left out, they are neither sent for nor read.
    bank.leave_out_of_groups({"_a", "_b"});
    bank.load_group("archive");
    bank.load_some();
    EXPECT_TRUE(bank.is_loaded("archive"));
    EXPECT_TRUE(bank.is_loaded("band"));
    EXPECT_EQ(courier.sent_for, std::set<std::string>{"sound/chord.ogg"});
}

// Asking is enough to send for a file, and just for the members with the given endings. No member
// ends in "_c", so there is nothing to wait for and the answer is yes.
TEST(sound_bank, tells_whether_the_members_that_end_so_have_arrived_and_sends_for_those_alone)
{
    slow_courier courier({"sound/long_a.ogg", "sound/long_b.ogg"});
    const sound_bank bank(all, shipped_files(BRINDLECART_TESTS_DIR "/engine/audio", &courier), true);
    EXPECT_FALSE(bank.have_arrived("archive", {"_a"}));
    EXPECT_EQ(courier.sent_for, std::set<std::string>{"sound/long_a.ogg"});
    EXPECT_TRUE(bank.have_arrived("archive", {"_c"}));
    courier.held_back.erase("sound/long_a.ogg");
    EXPECT_TRUE(bank.have_arrived("archive", {"_a"}));
    EXPECT_FALSE(bank.have_arrived("archive", {"_a", "_b"}));

    sound_bank unheard(all, shipped_files(BRINDLECART_TESTS_DIR "/engine/audio", &courier), true);
    unheard.leave_out_of_groups({"_b"});
    // long_b is still held back, but a member that is left out is not waited for.
    EXPECT_TRUE(unheard.have_arrived("archive", {"_a", "_b"}));
}

struct damaged_audio : testing::Test {
    void SetUp() override
    {
        // mkdtemp puts the real name in place of the X's within the string itself, so folder is
        // right for all that follows.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        std::filesystem::create_directory(folder + "/sound");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    shipped_files holding(const std::string& name, std::string_view content) const
    {
        // The stream is a temporary, so the file is written and closed before anything reads it.
        std::ofstream(folder + "/" + name, std::ios::binary) << content;
        return shipped_files(folder);
    }

    std::string folder = testing::TempDir() + "brindlecart-audio-XXXXXX";
};

TEST_F(damaged_audio, a_bad_data_file_is_named)
{
    // In turn: nothing at all, a list where an object belongs, no patterns, a group that is not a
    // list, a sound that is not in the catalogue, and a pattern with nothing but its sound.
    for (const char* content : {"", "[]", R"({"groups": {}})", R"({"groups": {"a": "tone"}, "patterns": {}})",
                                R"({"groups": {"a": ["unheard_of"]}, "patterns": {}})",
                                R"({"groups": {}, "patterns": {"a": {"sound": "tone"}}})"}) {
        EXPECT_THAT([&] { mixer(all, holding("sound/audio.json", content)); },
                    ThrowsMessage<fatal_error>(HasSubstr("audio.json is damaged")))
            << content;
    }
    EXPECT_THAT([] { mixer(all, files()).play_pattern("waltz"); }, ThrowsMessage<fatal_error>(HasSubstr("waltz")));
}

TEST_F(damaged_audio, a_bad_recording_is_named)
{
    const std::string whole = files().read(tone->file);
    std::string one_bit_off = whole;
    one_bit_off[whole.size() - 100] ^= 1;
    // The last two cuts are the subtle ones. An Ogg page begins with "OggS", so cutting at the
    // last of these leaves whole pages, and the damage shows just by the missing end. The flipped
    // bit leaves the length as it was.
    for (const std::string& content : {std::string(), std::string(40, 'x'), whole.substr(0, 30), one_bit_off,
                                       whole.substr(0, whole.size() - 1), whole.substr(0, whole.rfind("OggS"))}) {
        EXPECT_THAT([&] { read_recording(holding("sound/tone.ogg", content), tone); },
                    ThrowsMessage<fatal_error>(HasSubstr("tone.ogg is damaged")));
    }
    // long_a has no file, and the check must name it.
    EXPECT_THAT([] { check_recordings(files(), all); }, ThrowsMessage<fatal_error>(HasSubstr("long_a.ogg")));
    EXPECT_THAT([] { decode_ogg({"noise.ogg", "OggS"}); }, ThrowsMessage<fatal_error>(HasSubstr("noise.ogg")));
}

TEST(ogg_decoding, gives_every_sample)
{
    const decoded_sound whole = decode_ogg(read_recording(files(), chord));
    EXPECT_EQ(whole.channels, 2);
    EXPECT_DOUBLE_EQ(whole.seconds(), chord->seconds);
}

} // namespace
} // namespace brindlecart
