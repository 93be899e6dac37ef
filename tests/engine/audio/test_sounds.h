#pragma once

#include "engine/audio/sound.h"
#include "engine/files/shipped_files.h"

namespace brindlecart::test_sounds {

/// 300 Hz on the left and 500 Hz on the right, at half of full scale. Both tones end on a whole cycle, so they loop.
inline constexpr sound_data chord_data{"chord", 0, "sound/chord.ogg", 1.3};
// These two have no files.
inline constexpr sound_data long_a_data{"long_a", 1, "sound/long_a.ogg", 60};
inline constexpr sound_data long_b_data{"long_b", 2, "sound/long_b.ogg", 60};
/// 400 Hz, mono, at half of full scale.
inline constexpr sound_data tone_data{"tone", 3, "sound/tone.ogg", 0.5};

inline constexpr sound chord{chord_data};
inline constexpr sound long_a{long_a_data};
inline constexpr sound tone{tone_data};
inline constexpr sound by_name[]{chord, long_a, sound{long_b_data}, tone};
inline constexpr catalogue<sound> all{by_name};

inline shipped_files files()
{
    return shipped_files(BRINDLECART_TESTS_DIR "/engine/audio");
}

} // namespace brindlecart::test_sounds
