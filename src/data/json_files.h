#pragma once

#include "data/save_trouble.h"
#include "engine/files/save_area.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// The save files, each of which is the text of a JSON object and one NUL byte.
/// What may be a child's progress is never written over: a file that is damaged, or that cannot be read, is set
/// aside; a link to a place that cannot be reached is left alone, and so is a file that cannot be set aside, and every
/// file of a place that cannot be looked into. Beside each file lies its previous good copy, NAME.previous, which
/// stands in for the file when that is set aside or missing.
class json_files {
public:
    /// Takes in a file's JSON text, and tells whether it loaded cleanly. One that did not is damaged.
    using loader = std::function<bool(std::string_view json_text)>;

    explicit json_files(save_area& files) : area(files) {}

    /// Gives the file's text to `load`, or where that is missing, damaged or cannot be read, its previous copy's.
    /// False when neither is there, or when neither loaded.
    bool load(std::string_view name, const loader& load);
    /// None when neither the file nor its previous copy is there and a JSON object.
    std::optional<std::string> load_json(std::string_view name);
    /// Keeps what the file held as its previous copy first, when that was good and differs from what comes now. A save
    /// that gets through tries again each other file whose last save met a full disk or a folder that would not be
    /// written.
    void save_json(std::string_view json_text, std::string_view name);

    /// What keeps saves from their files, the newest last, each until a save of its file gets through; and what
    /// lasts the session: a place that could not be looked into, and each file that started from nothing.
    const std::vector<save_trouble>& troubles() const { return met; }
    /// Where the files could not be looked into, that; else the newest of the troubles, or none.
    const save_trouble& trouble() const;

    static std::string previous_of(std::string_view name) { return std::string(name) + ".previous"; }

private:
    enum class outcome { loaded, missing, set_aside, left_alone };

    outcome load_good(std::string_view name, const loader& load, std::string& kept_as);
    /// Why the file is left alone, or none.
    save_problem why_left_alone(std::string_view name) const;
    /// Tells whether the save got through.
    bool save(std::string_view name, const std::string& json_text);
    save_trouble write_with_previous(std::string_view name, const std::string& bytes);
    /// Keeps what a save of its file met, and lets go of what that file's saves met before.
    void note(const save_trouble& met_now);
    /// The file's name as a grown-up would find it.
    std::string where(std::string_view name) const;

    save_area& area;
    std::vector<save_trouble> met; ///< the newest last
    std::map<std::string, save_problem, std::less<>> left_alone;
    /// What each file was last read or written as, while that is good.
    std::map<std::string, std::string, std::less<>> good_bytes;
    /// The text of each file whose last save met a problem that another file's save can show to have gone.
    std::map<std::string, std::string, std::less<>> unsaved;
    /// The files whose previous copy could not be written last time, so that the next save writes it whatever comes.
    std::set<std::string, std::less<>> stale_previous;
};

} // namespace brindlecart
