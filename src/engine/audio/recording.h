#pragma once

#include "engine/audio/sound.h"

#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace brindlecart {

class shipped_files;

/// An Ogg Vorbis file as it lies on the disk. Sounds stay in this form in memory and are decoded while they play.
struct recording {
    std::string path;
    std::string bytes;
};

/// Throws a fatal_error that names the file when it is missing, cut short or fails its checksums.
recording read_recording(const shipped_files& files, sound which);

/// Reads every recording once, so that a damaged one stops the game at its start and not in the middle of a level.
/// One that has not yet arrived is checked as it is read.
void check_recordings(const shipped_files& files, catalogue<sound> sounds);

/// Gives the samples of a recording a piece at a time, the channels interleaved.
class ogg_decoder {
public:
    explicit ogg_decoder(std::shared_ptr<const recording> source);

    int channels() const { return channel_count; }
    int sample_rate() const { return rate; }

    /// Returns how many samples it wrote, which falls short of the room only at the recording's end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    std::shared_ptr<const recording> compressed;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream;
    int channel_count = 0;
    int rate = 0;
};

struct decoded_sound {
    int channels = 0;
    int sample_rate = 0;
    std::vector<std::int16_t> samples; ///< interleaved

    double seconds() const { return double(samples.size()) / channels / sample_rate; }
};

/// A whole recording at once.
decoded_sound decode_ogg(recording source);

} // namespace brindlecart
