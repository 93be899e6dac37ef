#pragma once

#include "data/save_trouble.h"
#include "engine/files/save_area.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecart {

/// The save files, each of which is the text of a JSON object and one NUL byte.
/// What may be a child's progress is never written over: a file that is damaged, or that cannot be read, is set
/// aside; a link to a place that cannot be reached is left alone, and so is a file that cannot be set aside.
/// Beside each file lies its previous good copy, NAME.previous, which stands in for the file when that is set aside.
class json_files {
public:
    /// Takes in a file's JSON text, and tells whether it loaded cleanly. One that did not is damaged.
    using loader = std::function<bool(std::string_view json_text)>;

    explicit json_files(save_area& files) : area(files) {}

    /// Gives the file's text to `load`, or where that is damaged or cannot be read, its previous copy's.
    /// False when the file is missing, or when neither it nor its previous copy loaded.
    bool load(std::string_view name, const loader& load);
    /// None when the file is missing, or when neither it nor its previous copy is a JSON object.
    std::optional<std::string> load_json(std::string_view name);
    /// Keeps what the file held as its previous copy first, when that was good and differs from what comes now.
    void save_json(std::string_view json_text, std::string_view name);

    /// The newest of what keeps saves from their files; none once every one has gone. A full disk or a folder that
    /// refuses writes goes with any save that succeeds, a file that is left alone only with its own.
    const save_trouble& trouble() const;

    static std::string previous_of(std::string_view name) { return std::string(name) + ".previous"; }

private:
    enum class outcome { loaded, missing, not_loaded };

    outcome load_good(std::string_view name, const loader& load);
    /// Why the file is left alone, or none.
    save_problem why_left_alone(std::string_view name) const;
    /// Keeps what the save of `name` met, and lets go of what a save that got through has solved.
    void note(std::string_view name, save_problem problem);

    save_area& area;
    std::vector<save_trouble> troubles; ///< the newest last
    std::map<std::string, save_problem, std::less<>> left_alone;
    /// What each file was last read or written as, while that is good.
    std::map<std::string, std::string, std::less<>> good_bytes;
};

} // namespace brindlecart
