/*
 * Turns the audio data file into patterns and groups, and decides which recordings stay in memory.
 * Loading a group only marks it as wanted; load_some then works through its members in order, a
 * limited share at each call. Every sound has one shelf, found by its index, whose keep flag tells
 * recording_of whether to hold on to what it reads.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/recording.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace brindlecart {
namespace {

constexpr std::string_view data_file = "sound/audio.json";

/// Counted in seconds of sound and not of work, so that a group takes the same number of frames on every machine.
constexpr double seconds_loaded_per_frame = 12;

// Works for const and mutable maps alike, so a lookup from a const method yields a const entry. It
// relies on report_damaged not returning, since the iterator is dereferenced right after.
template <class Entries>
auto& entry(Entries& entries, std::string_view name, const shipped_files& files)
{
    const auto found = entries.find(name);
    if (found == entries.end())
        files.report_damaged(data_file, "it lacks " + std::string(name));
    return found->second;
}

} // namespace

sound_bank::sound_bank(catalogue<sound> sounds, shipped_files shipped, bool keep_recordings)
    : files(std::move(shipped)), keeps_recordings(keep_recordings), shelves(sounds.size())
{
    try {
        read_data_file(sounds);
    } catch (const nlohmann::json::parse_error&) {
        files.report_damaged(data_file, "it is not JSON");
    } catch (const nlohmann::json::exception& error) {
        files.report_damaged(data_file, error.what());
    }
}

void sound_bank::read_data_file(catalogue<sound> sounds)
{
    using json = nlohmann::json;
    const auto named = [&](const json& name) {
        const sound found = sounds.find(name.get_ref<const std::string&>());
        if (!found)
            files.report_damaged(data_file, "there is no sound named " + name.dump());
        return found;
    };

    const json data = json::parse(files.read(data_file));
    for (const auto& [name, members] : data.at("groups").get_ref<const json::object_t&>()) {
        group& listed = groups[name];
        for (const json& member : members.get_ref<const json::array_t&>())
            listed.members.push_back(named(member));
        // Shelves start out keeping what they read. This turns that off for group members, which
        // leaves it on just for sounds in no group.
        set_wanted(listed, false);
    }
    for (const auto& [name, settings] : data.at("patterns").get_ref<const json::object_t&>()) {
        patterns[name] = {named(settings.at("sound")), settings.at("category").get<std::string>(),
                          settings.at("loop").get<bool>(), settings.at("gain").get<double>()};
    }
}

const sound_pattern& sound_bank::pattern(std::string_view name) const
{
    return entry(patterns, name, files);
}

void sound_bank::load_group(std::string_view name)
{
    set_wanted(entry(groups, name, files), true);
}

void sound_bank::drop_group(std::string_view name)
{
    group& dropped = entry(groups, name, files);
    set_wanted(dropped, false);
    dropped.loaded = 0;
    // Only the bank's own reference goes. A voice still streaming the recording shares ownership
    // and plays on.
    for (const sound member : dropped.members)
        shelves[member->index].held.reset();
}

bool sound_bank::is_loaded(std::string_view name) const
{
    const group& asked = entry(groups, name, files);
    // A group without members counts as loaded as soon as it is wanted.
    return asked.wanted && asked.loaded == asked.members.size();
}

void sound_bank::load_some()
{
    for (auto& [name, each] : groups) {
        // The budget is per group and is tested before a sound is taken, so the last one may
        // overshoot it. Of four 5-second sounds, three load in the first call (0, 5 and 10 are
        // below 12) and the fourth in the next. A sound longer than the budget still loads in one
        // call.
        double seconds = 0;
        while (each.wanted && each.loaded < each.members.size() && seconds < seconds_loaded_per_frame) {
            const sound next = each.members[each.loaded];
            if (is_left_out(next)) {
                // Left-out members are counted without using up the budget, or the group could
                // never reach its full count.
                ++each.loaded;
                continue;
            }
            // Members load strictly in order, so the group resumes at this one in the next call.
            if (!has_arrived(next))
                break;
            ++each.loaded;
            seconds += next->seconds;
            // The result can be dropped because a wanted group's shelves keep what is read.
            if (keeps_recordings)
                recording_of(next);
        }
    }
}

bool sound_bank::has_arrived(sound which) const
{
    return shelves[which->index].held || files.has_arrived(which->file);
}

bool sound_bank::have_arrived(std::string_view group, const std::vector<std::string>& endings) const
{
    bool all = true;
    for (const sound member : entry(groups, group, files).members) {
        const bool wanted = std::any_of(endings.begin(), endings.end(),
                                        [member](const std::string& ending) { return member->name.ends_with(ending); });
        // has_arrived stands on the left so that it runs even once the answer is false; swapped,
        // the files after the first missing one would not be sent for.
        if (wanted && !is_left_out(member))
            all = has_arrived(member) && all;
    }
    return all;
}

void sound_bank::leave_out_of_groups(std::vector<std::string> endings)
{
    // The right side is a reference to the list itself, so the old list is compared with the new
    // one. An unchanged list must not reset the counts, which would make loaded groups report that
    // they are not.
    if (std::exchange(left_out, std::move(endings)) == left_out)
        return;
    for (auto& [name, each] : groups)
        each.loaded = 0; // those that are in memory are counted again at once
}

bool sound_bank::is_left_out(sound which) const
{
    return std::any_of(left_out.begin(), left_out.end(),
                       [which](const std::string& ending) { return which->name.ends_with(ending); });
}

std::shared_ptr<const recording> sound_bank::recording_of(sound which)
{
    shelf& place = shelves[which->index];
    auto found = place.held ? place.held : std::make_shared<const recording>(read_recording(files, which));
    // With keep off, the caller holds the sole reference, and the recording is freed when that
    // goes.
    if (place.keep)
        place.held = found;
    return found;
}

void sound_bank::set_wanted(group& which, bool wanted)
{
    which.wanted = wanted;
    for (const sound member : which.members)
        shelves[member->index].keep = wanted;
}

} // namespace brindlecart
