#pragma once

#include "engine/audio/sound.h"
#include "engine/files/shipped_files.h"

#include <map>
#include <memory>
#include <vector>

namespace brindlecart {

struct recording;

/// A sound together with the way it is played.
struct sound_pattern {
    sound clip;
    std::string category;
    bool loop = false;
    double gain = 1;
};

/// The patterns and groups of the audio data file, and the recordings that are in memory.
class sound_bank {
public:
    /// With `keep_recordings` off no recording is read, but groups take just as many frames to load.
    sound_bank(catalogue<sound> sounds, shipped_files shipped, bool keep_recordings);

    const sound_pattern& pattern(std::string_view name) const;

    void load_group(std::string_view name);
    void drop_group(std::string_view name);
    bool is_loaded(std::string_view name) const;
    /// One frame's share of the loading. A group waits for each of its files to arrive.
    void load_some();

    /// Whether the sound's file can be read now; one that is still on its way is sent for.
    bool has_arrived(sound which) const;
    /// Whether the files of the group's members whose names end in one of `endings` can all be read now, leaving out
    /// those that groups leave out. All that are still on their way are sent for.
    bool have_arrived(std::string_view group, const std::vector<std::string>& endings) const;

    /// Groups leave out the sounds whose names end in one of these, such as the recordings of the languages that
    /// are not spoken. Those are read only when they are played.
    void leave_out_of_groups(std::vector<std::string> endings);

    /// One that its group has not brought in yet is read now. One in no group is kept from its first use.
    std::shared_ptr<const recording> recording_of(sound which);

private:
    struct group {
        std::vector<sound> members;
        bool wanted = false;
        std::size_t loaded = 0; ///< how many of the members
    };

    struct shelf {
        std::shared_ptr<const recording> held;
        bool keep = true;
    };

    void read_data_file(catalogue<sound> sounds);
    void set_wanted(group& which, bool wanted);
    bool is_left_out(sound which) const;

    shipped_files files;
    bool keeps_recordings;
    std::map<std::string, sound_pattern, std::less<>> patterns;
    std::map<std::string, group, std::less<>> groups;
    std::vector<shelf> shelves; ///< by the sound's index
    std::vector<std::string> left_out;
};

} // namespace brindlecart
