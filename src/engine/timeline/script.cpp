/*
 * Turns the text of a script, with all that it includes, into a timeline. Each text is split into
 * lines of words. A move is stored unread until a line performs it, while other lines get their
 * arguments put in and are obeyed at once, either here or by add_stage_direction. The timeline and
 * the moves are shared by all included scripts, so a move must be defined before the line that
 * performs it. Times, arguments and the current track belong to a context, one for each script or
 * move being read. When everything is read, the tracks are checked for loops.
 */
#include "engine/timeline/script.h"

#include "engine/timeline/arithmetic.h"
#include "engine/timeline/stage_direction.h"

#include <cctype>
#include <map>
#include <sstream>

namespace brindlecart {
namespace {

// Includes and moves count together. The outermost script is at 0, so lines at level 17 are
// refused, which ends any endless inclusion.
constexpr int deepest_nesting = 16;

struct script_line {
    std::string place; ///< "seq_fox:12"
    std::vector<std::string> words;
};

struct move_definition {
    std::vector<std::string> parameters;
    std::vector<script_line> body;
};

/// What the lines of one script or one move are read with.
struct context {
    std::map<std::string, std::string, std::less<>> arguments;
    double origin = 0; ///< the time that its own times count from
    // The track that timed lines speak to. The largest index stands for none, and directions that
    // need a track refuse it.
    std::size_t subject = std::size_t(-1);
    int nesting = 0;
};

std::vector<script_line> split_lines(std::string_view name, const std::string& text)
{
    std::vector<script_line> lines;
    std::istringstream rest(text);
    int number = 0;
    for (std::string line; std::getline(rest, line);) {
        // Blank lines and pure comments are counted too, so that the number matches the one in an
        // editor.
        script_line split{std::string(name) + ":" + std::to_string(++number)};
        // Everything from a # on is a comment, even in the middle of a word.
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;)
            split.words.push_back(word);
        if (!split.words.empty())
            lines.push_back(std::move(split));
    }
    return lines;
}

/// Puts the arguments in for each $name: as they stand for a whole word or the end of a name, in brackets within a sum.
std::string substitute(const std::string& word, const context& within)
{
    const auto ends_name = [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; };
    std::string result;
    for (auto at = word.begin(); at != word.end();) {
        if (*at != '$') {
            result += *at++;
            continue;
        }
        const auto end = std::find_if(at + 1, word.end(), ends_name);
        const std::string name(at + 1, end);
        const auto argument = within.arguments.find(name);
        if (argument == within.arguments.end())
            throw std::invalid_argument("there is no $" + name);
        // The brackets keep an argument together: with d as 10-4, "2*$d" becomes "2*(10-4)", which
        // is 12, where bare text would give 16. After an underscore the text completes a name
        // instead: with side as left, "arm_$side" becomes "arm_left".
        const bool stands_alone = end == word.end() && (at == word.begin() || at[-1] == '_');
        result += stands_alone ? argument->second : "(" + argument->second + ")";
        // Goes on behind the name, so the inserted text is not searched for further arguments.
        at = end;
    }
    return result;
}

class script_reader {
public:
    using fetcher = std::function<std::string(std::string_view)>;

    script_reader(timeline& into, const fetcher& read) : film(into), fetch(read) {}

    void read_script(std::string_view name, int nesting)
    {
        const std::vector<script_line> lines = split_lines(name, fetch(name));
        // A fresh context: an included script counts its times from 0 and sees neither the
        // arguments nor the track of whoever includes it.
        context top{.nesting = nesting};
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            if (line->words[0] != "move") {
                read_line(*line, top);
                continue;
            }
            // The first end closes the move, so definitions cannot be nested.
            const auto end = std::find_if(line, lines.end(), [](const script_line& l) { return l.words[0] == "end"; });
            if (end == lines.end() || line->words.size() < 2)
                throw fatal_error(line->place + ": a move needs a name and an end");
            // The words after the name are the parameters. A later move of the same name replaces
            // the earlier one.
            moves[line->words[1]] = {{line->words.begin() + 2, line->words.end()}, {line + 1, end}};
            // The loop's own step then passes over the end line.
            line = end;
        }
    }

private:
    // Arguments are put in when a line is obeyed, not when it is stored, so one body serves every
    // performance of a move. Mistakes from below get the line's place here.
    void read_line(const script_line& line, context& within)
    {
        try {
            if (within.nesting > deepest_nesting)
                throw std::invalid_argument("a move or a script includes itself");
            std::vector<std::string> words;
            for (const std::string& word : line.words)
                words.push_back(substitute(word, within));
            obey(words, within);
        } catch (const std::exception& mistake) {
            throw fatal_error(line.place + ": " + mistake.what());
        }
    }

    void obey(std::span<const std::string> words, context& within)
    {
        // A known word with the wrong number of words after it falls through to the last branch,
        // where it fails as a time.
        if (words[0] == "include" && words.size() == 2) {
            read_script(words[1], within.nesting + 1);
        } else if (words[0] == "tracks") {
            // Naming tracks ahead fixes their order from back to front, whichever of them acts
            // first.
            for (const std::string& name : words.subspan(1))
                track_named(film, name);
        } else if (words[0] == "track" && words.size() == 2) {
            within.subject = track_named(film, words[1]);
        } else if (words[0] == "track" && words.size() == 4 && words[2] == "of") {
            within.subject = track_named(film, words[1]);
            const std::size_t whole = track_named(film, words[3]);
            film.tracks[within.subject].whole = whole;
        } else {
            const time_span span = read_span(words[0], within.origin);
            if (words.size() > 2 && words[1] == "do")
                perform(words[2], words.subspan(3), span, within);
            else
                add_stage_direction(film, within.subject, span, words.subspan(1));
        }
    }

    static time_span read_span(std::string_view word, double origin)
    {
        // Rounded to a microsecond, so that times which are equal on paper are equal here.
        const auto time = [origin](std::string_view sum) { return std::round((origin + evaluate(sum)) * 1e6) / 1e6; };
        // With an origin of 10, "2..5" gives 12 to 15, and "2" alone gives an instant at 12.
        const std::size_t dots = word.find("..");
        const double start = time(word.substr(0, dots));
        return {start, dots == std::string_view::npos ? start : time(word.substr(dots + 2))};
    }

    void perform(const std::string& name, std::span<const std::string> arguments, time_span span, const context& caller)
    {
        const auto found = moves.find(name);
        if (found == moves.end())
            throw std::invalid_argument("there is no move " + name);
        // A copy, because the body may include a script that defines a move of this name anew,
        // which would replace the lines while they are being read.
        const move_definition move = found->second;
        if (arguments.size() != move.parameters.size())
            throw std::invalid_argument(name + " takes " + std::to_string(move.parameters.size()) + " arguments");

        // The body starts with the caller's track, but a track line within it changes only this
        // context, so the caller's stays as it was.
        context inner{.origin = span.start, .subject = caller.subject, .nesting = caller.nesting + 1};
        // The length as a fraction of whole numbers, 1.5 seconds being "1500000/1000000", so that
        // no decimal sign of the system gets into the text.
        inner.arguments["end"] = std::to_string(std::lround((span.end - span.start) * 1e6)) + "/1000000";
        // The arguments were already filled in when the caller's line was read, so a $name in them
        // refers to the caller's.
        for (std::size_t i = 0; i < arguments.size(); ++i)
            inner.arguments[move.parameters[i]] = arguments[i];
        for (const script_line& line : move.body)
            read_line(line, inner);
    }

    timeline& film;
    const fetcher& fetch;
    std::map<std::string, move_definition> moves;
};

// Follows a track to its whole and its carriers. A loop would send pose_of round without end.
void check_carriers(const timeline& film, std::size_t rider, std::size_t chain_length)
{
    // A chain without a loop cannot be longer than the number of tracks. Two tracks that ride on
    // each other are caught at a length of 3.
    if (chain_length > film.tracks.size())
        throw fatal_error(film.name + ": the track " + film.tracks[rider].name + " rides on itself");
    if (const auto whole = film.tracks[rider].whole)
        check_carriers(film, *whole, chain_length + 1);
    // The x channel is enough, since "on" puts the same ride into x, y and angle.
    for (const keyframe& key : film.tracks[rider].keyframes[std::size_t(channel::x)]) {
        if (key.carrier)
            check_carriers(film, *key.carrier, chain_length + 1);
    }
}

} // namespace

timeline parse_timeline(std::string_view name, const std::function<std::string(std::string_view)>& read)
{
    timeline film{.name = std::string(name)};
    script_reader(film, read).read_script(name, 0);
    // Only after the last line, as any line may close a loop.
    for (std::size_t i = 0; i < film.tracks.size(); ++i)
        check_carriers(film, i, 0);
    return film;
}

} // namespace brindlecart
