/*
 * Tests that saves survive what can happen to a folder on disk: failing system calls, a game that
 * dies half way, a second game, and files or whole folders changed by hand. Faults come in through
 * file_operations, a set of replaceable calls that a test wraps before it hands them to a
 * folder_save_area. Most tests claim the folder, read, disturb something and write, then compare
 * the result, the bytes on disk and the number of lines told on stderr. Reading before the
 * disturbance matters, since a write is judged against what the game last knew of the file.
 */
#include "engine/files/folder_save_area.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brindlecart {
namespace {

namespace fs = std::filesystem;
using status = stored_file::status;
using namespace std::string_literals;

/// Lets the first `successes` calls through and fails the next, as a full disk would.
template <class Result, class... Arguments>
void fail_after(int successes, std::function<Result(Arguments...)>& call, int error = ENOSPC)
{
    // The counter goes on below zero, so exactly one call fails. With successes at 1, the first
    // call finds 1 and goes through, the second finds 0 and fails, and the third finds -1 and goes
    // through again. The real call is captured before call is replaced, so the wrapper does not
    // call itself.
    call = [real = call, successes, error](Arguments... arguments) mutable -> Result {
        if (successes-- != 0)
            return real(arguments...);
        errno = error;
        return -1;
    };
}

file_operations writing_three_bytes_at_a_time()
{
    file_operations calls = file_operations::posix();
    // A write may take fewer bytes than it is given, and the caller has to go on with the rest.
    calls.write = [](int file, const void* from, std::size_t size) { return write(file, from, std::min(size, 3ul)); };
    return calls;
}

template <class Action>
std::ptrdiff_t lines_on_stderr(Action action)
{
    testing::internal::CaptureStderr();
    action();
    const std::string said = testing::internal::GetCapturedStderr();
    // Each message is one line, so this tells how often the player or a log would be told of
    // something.
    return std::count(said.begin(), said.end(), '\n');
}

class save_folder : public testing::Test {
protected:
    // Takes the parent, since several tests put things beside the folder.
    ~save_folder() override { fs::remove_all(folder.parent_path()); }

    std::ptrdiff_t file_count() const { return std::distance(fs::directory_iterator(folder), {}); }

    // The process number keeps test runs apart that go on at the same time. It stands before area,
    // which is made from it and creates the folder.
    const fs::path folder = fs::temp_directory_path() / ("brindlecart-" + std::to_string(getpid())) / "saves";
    folder_save_area area{folder};
};

TEST_F(save_folder, keeps_every_byte_through_short_and_interrupted_calls)
{
    file_operations calls = writing_three_bytes_at_a_time();
    // The first write takes three bytes, the second is interrupted, and the rest go through. An
    // interrupted call has to be made again and is no failure.
    fail_after(1, calls.write, EINTR);
    fail_after(1, calls.read, EINTR);
    folder_save_area slow(folder, calls);
    // The zero at the end would be lost if the bytes were taken for a C string anywhere on the
    // way.
    const std::string bytes = std::string(20'000, 'x') + '\0';

    EXPECT_EQ(slow.read("ss0.json").state, status::missing);
    EXPECT_EQ(slow.write("ss0.json", bytes), write_problem::none);
    EXPECT_EQ(slow.read("ss0.json").bytes, bytes);
    // A second file would be a temporary that was left behind.
    EXPECT_EQ(file_count(), 1);
}

TEST_F(save_folder, a_write_that_fails_at_any_step_leaves_the_old_file)
{
    // One fault for each step of a write. "the new progress" has 16 bytes and so takes six writes
    // of three; with fail_after(2) the third one fails, when 6 bytes are already on disk.
    void (*const faults[])(file_operations&){
        [](file_operations& calls) { fail_after(0, calls.open, EROFS); },
        [](file_operations& calls) { fail_after(0, calls.write); },
        [](file_operations& calls) { fail_after(2, calls.write); },
        [](file_operations& calls) { fail_after(0, calls.sync, EIO); },
        [](file_operations& calls) { fail_after(0, calls.close, EIO); },
        [](file_operations& calls) { fail_after(0, calls.rename, EACCES); },
    };
    area.write("ss0.json", "the old progress");
    for (const auto fault : faults) {
        file_operations calls = writing_three_bytes_at_a_time();
        fault(calls);
        folder_save_area failing(folder, calls);
        // A failure is told once, and not again by each step that gives up because of it.
        EXPECT_EQ(
            lines_on_stderr([&] { EXPECT_NE(failing.write("ss0.json", "the new progress"), write_problem::none); }), 1);
        EXPECT_EQ(area.read("ss0.json").bytes, "the old progress");
        EXPECT_EQ(file_count(), 1);
    }
}

TEST_F(save_folder, being_killed_half_way_leaves_the_old_file_and_spoils_no_later_save)
{
    struct killed {};
    area.write("ss0.json", "old");
    file_operations calls = file_operations::posix();
    // Writes half of the bytes and then throws, so that nothing after the write is done, as when
    // the process ends there. Of the 18 bytes, 9 reach the disk.
    calls.write = [](int file, const void* from, std::size_t size) -> std::ptrdiff_t {
        EXPECT_GT(write(file, from, size / 2), 0);
        close(file);
        throw killed{};
    };
    EXPECT_THROW(folder_save_area(folder, calls).write("ss0.json", "a much longer text"), killed);
    EXPECT_EQ(area.read("ss0.json").bytes, "old");

    // The text cut short is longer than "new", so its remains would show if they got into this
    // save.
    area.write("ss0.json", "new");
    EXPECT_EQ(area.read("ss0.json").bytes, "new");
    folder_save_area restarted(folder);
    // Claiming the folder is what clears away old temporaries.
    EXPECT_EQ(restarted.claim(false), 0);
    EXPECT_EQ(file_count(), 1) << "the next game clears away what was cut short";
}

TEST_F(save_folder, clears_away_only_the_temporaries_of_writes)
{
    // A temporary's name is the file's, then ".new", alone or with two numbers after it.
    const std::vector<std::string> temporaries = {"ss0.json.new", "ud.json.new-12-0", "ss1.json.new-7-31"};
    // Each of these misses that form by a little: one number, an empty second one, three of them,
    // a longer word, no file name in front, or a letter for a number. They might be the player's
    // own files.
    const std::vector<std::string> kept = {
        "ss0.json",         "ss0.json.previous",  "ss0.json.damaged", "ss0.json.new-12",
        "ss0.json.new-12-", "ss0.json.new-1-2-3", "ss0.json.newer",   ".new",
        "ss0.json.new-a-1"};
    for (const auto& names : {temporaries, kept})
        for (const std::string& name : names)
            std::ofstream(folder / name) << "text";

    ASSERT_EQ(area.claim(false), 0);
    for (const std::string& name : temporaries)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
}

std::string contents(const fs::path& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(save_folder, one_game_at_a_time_holds_the_folder)
{
    auto first = std::make_unique<folder_save_area>(folder);
    EXPECT_EQ(first->claim(false), 0);
    // This area lasts for the one line. Its refused claim must not disturb the lock of the first.
    EXPECT_EQ(folder_save_area(folder).claim(false), EWOULDBLOCK);

    std::atomic<bool> has_claimed = false;
    // With true, claim waits until the folder is free. The area is gone at the end of the
    // statement, which lets go of the folder again.
    std::thread waiting([&] { has_claimed = folder_save_area(folder).claim(true) == 0; });
    // Gives a claim that wrongly does not wait the time to show itself. A slow machine can hide
    // that fault here but cannot make a right claim fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(has_claimed);
    first.reset(); // the first game ends
    waiting.join();
    EXPECT_TRUE(has_claimed);
}

TEST_F(save_folder, writes_through_no_link_that_lies_in_wait)
{
    const fs::path elsewhere = folder.parent_path() / "elsewhere";
    std::ofstream(elsewhere) << "not the game's";
    // These are names that a temporary of this write could take: the plain one, and the one with
    // this process's number and a count of 0. Opening either through the link would overwrite the
    // file elsewhere.
    for (const std::string& name : {"ss0.json.new"s, "ss0.json.new-" + std::to_string(getpid()) + "-0"})
        fs::create_symlink(elsewhere, folder / name);

    EXPECT_EQ(area.write("ss0.json", "progress"), write_problem::none);
    EXPECT_EQ(area.read("ss0.json").bytes, "progress");
    EXPECT_FALSE(fs::is_symlink(folder / "ss0.json"));
    EXPECT_EQ(contents(elsewhere), "not the game's");
}

TEST_F(save_folder, tells_what_can_be_set_aside_from_what_is_left_alone)
{
    // A test may run as root, who can read any file, so the refusal to read "locked" is the system's, as told here.
    file_operations calls = file_operations::posix();
    // errno is set first, so that it holds the reason when the refusal returns -1. For other names
    // the real open sets it anew if it fails.
    calls.open = [open = calls.open](int folder, const char* name, int flags) {
        errno = EACCES;
        return std::string_view(name).ends_with("locked") ? -1 : open(folder, name, flags);
    };
    folder_save_area refusing(folder, calls);
    area.write("locked", "progress");
    // One byte over 16 MiB.
    const std::string too_large((16 << 20) + 1, '{');
    std::ofstream(folder / "too large") << too_large;
    fs::create_directory(folder / "folder");
    // Reading /dev/zero never comes to an end, so it has to be refused by what it is and not by
    // how much it holds.
    fs::create_symlink("/dev/zero", folder / "link to a device");
    // Opening a pipe to read normally waits until someone writes to it, which would hang the game
    // at its start.
    ASSERT_EQ(mkfifo((folder.parent_path() / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder.parent_path() / "pipe", folder / "link to a pipe");
    fs::create_symlink("disk/away", folder / "dangling");
    fs::create_symlink(folder / "dangling", folder / "link to a dangling link");
    fs::create_symlink("loop", folder / "loop");

    // The number is the lines expected on stderr. A link that leads nowhere is unreachable and not
    // damaged: its target may be on a disk that is away for now, and setting the link aside would
    // lose the way to it.
    const std::tuple<const char*, status, std::ptrdiff_t> cases[]{
        {"missing", status::missing, 0},
        {"link to a pipe", status::read, 0}, // read as empty, without waiting for a writer, and so damaged
        {"locked", status::damaged, 1},
        {"too large", status::damaged, 1},
        {"folder", status::damaged, 1},
        {"link to a device", status::damaged, 1},
        {"dangling", status::unreachable, 1},
        {"link to a dangling link", status::unreachable, 1},
        {"loop", status::unreachable, 1},
    };
    for (const auto& [name, state, lines] : cases)
        EXPECT_EQ(lines_on_stderr([&] { EXPECT_EQ(refusing.read(name).state, state) << name; }), lines) << name;

    // What is set aside is renamed within the folder, bytes untouched; a link's target stays where it is.
    for (const auto& [name, state, lines] : cases) {
        if (state == status::damaged) {
            EXPECT_EQ(lines_on_stderr([&] { EXPECT_TRUE(refusing.set_aside(name)) << name; }), 1);
        }
    }
    EXPECT_EQ(contents(folder / "too large.damaged"), too_large);
    EXPECT_EQ(contents(folder / "locked.damaged"), "progress");
    EXPECT_TRUE(fs::is_directory(folder / "folder.damaged"));
    EXPECT_EQ(fs::read_symlink(folder / "link to a device.damaged"), "/dev/zero");
    // Renaming the link must not touch the device that it points to.
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

TEST_F(save_folder, a_save_folder_that_is_a_file_holds_nothing_and_refuses_writes)
{
    fs::remove(folder);
    std::ofstream(folder) << "not a folder";
    // Reading finds no saves and says nothing, as for a new player; the trouble is told when a
    // save is really lost.
    EXPECT_EQ(lines_on_stderr([&] { EXPECT_EQ(area.read("ss0.json").state, status::missing); }), 0);
    EXPECT_EQ(lines_on_stderr([&] { EXPECT_EQ(area.write("ss0.json", "progress"), write_problem::not_writable); }), 1);
    EXPECT_EQ(contents(folder), "not a folder");
}

TEST_F(save_folder, one_that_could_not_be_made_at_the_start_is_made_and_taken_by_a_later_save)
{
    fs::remove(folder);
    std::ofstream(folder) << "in the way";
    folder_save_area late(folder);
    // There is no folder to hold yet. The area remembers this, and the write below makes up for
    // it.
    EXPECT_NE(late.claim(false), 0);
    EXPECT_EQ(late.write("ss0.json", "progress"), write_problem::not_writable);

    fs::remove(folder);
    EXPECT_EQ(late.write("ss0.json", "progress"), write_problem::none);
    EXPECT_EQ(area.read("ss0.json").bytes, "progress");
    EXPECT_EQ(folder_save_area(folder).claim(false), EWOULDBLOCK) << "the later save took the folder";
}

TEST_F(save_folder, one_made_by_another_game_meanwhile_is_never_saved_in)
{
    for (const bool other_is_open : {true, false}) {
        fs::remove_all(folder);
        std::ofstream(folder) << "in the way";
        folder_save_area late(folder);
        // This fails, as there is still a file in the way, and so the game starts without holding
        // any folder.
        late.claim(false);
        fs::remove(folder);
        auto other = std::make_unique<folder_save_area>(folder);
        ASSERT_EQ(other->claim(false), 0);
        other->write("ss0.json", "the other's progress");
        if (!other_is_open)
            other.reset();

        // The other game is told of only while it holds the folder; after it, the folder is one that the game did not
        // make, and what it holds is not the game's.
        const write_problem told = other_is_open ? write_problem::superseded : write_problem::folder_replaced;
        EXPECT_EQ(lines_on_stderr([&] { EXPECT_EQ(late.write("ss0.json", "stale"), told); }), 1);
        other.reset();
        // The verdict stays as it was first given. Even when the other game has ended, the late
        // one does not take up saving again with progress that is out of date.
        EXPECT_EQ(late.write("ss0.json", "stale"), told);
        EXPECT_EQ(area.read("ss0.json").bytes, "the other's progress") << other_is_open;
    }
}

/// Every file in a folder and its bytes; none where there is no folder.
std::map<std::string, std::string> files_in(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    // With an error code to write to, a missing folder gives an empty range instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing))
        files[entry.path().filename().string()] = contents(entry.path());
    return files;
}

TEST_F(save_folder, one_taken_away_while_it_is_held_is_never_written_blind)
{
    using files = std::map<std::string, std::string>;
    const fs::path aside = folder.parent_path() / "aside";
    const files read_at_the_start = {{"ss0.json", "old"}, {"ss0.json.previous", "older"}};
    const files restored = {{"ss0.json", "restored"}, {"ss0.json.previous", "restored previous"}};
    const auto put = [](const fs::path& into, const files& what) {
        fs::create_directories(into);
        for (const auto& [name, bytes] : what)
            std::ofstream(into / name) << bytes;
    };
    struct change {
        const char* what;
        // Does the change; other is filled in where a second game is part of it, and so keeps the
        // folder held until the round ends.
        std::function<void(std::unique_ptr<folder_save_area>& other)> make;
        write_problem result;
        files then_in_the_folder;
        // What is left at the aside path, to show that a folder moved away is not written to
        // either.
        files then_aside;
        std::ptrdiff_t lines;
    };
    // A folder that is gone is made anew and saved in, since nothing can be lost by that. One that
    // was replaced may hold something that the player restored, so the game gives it up. The lines
    // count what the first write alone tells.
    const change changes[]{
        {"removed", [&](auto&) { fs::remove_all(folder); }, write_problem::none, {{"ss0.json", "new"}}, {}, 1},
        {"renamed away",
         [&](auto&) { fs::rename(folder, aside); },
         write_problem::none,
         {{"ss0.json", "new"}},
         read_at_the_start,
         1},
        {"renamed away and back",
         [&](auto&) {
             // It is the same folder as before at the same path, so the game has nothing to notice
             // and nothing to tell.
             fs::rename(folder, aside);
             fs::rename(aside, folder);
         },
         write_problem::none,
         {{"ss0.json", "new"}, {"ss0.json.previous", "older"}},
         {},
         0},
        {"replaced by a restored copy",
         [&](auto&) {
             fs::rename(folder, aside);
             put(folder, restored);
         },
         write_problem::folder_replaced, restored, read_at_the_start, 2},
        {"replaced by a link to a restored copy",
         [&](auto&) {
             fs::rename(folder, aside);
             put(folder.parent_path() / "restored", restored);
             fs::create_directory_symlink("restored", folder);
         },
         write_problem::folder_replaced, restored, read_at_the_start, 2},
        {"given a copy put back into it",
         [&](auto&) { put(folder, restored); },
         write_problem::changed_by_hand,
         restored,
         {},
         1},
        {"removed, and taken by another game",
         [&](auto& other) {
             fs::remove_all(folder);
             other = std::make_unique<folder_save_area>(folder);
             ASSERT_EQ(other->claim(false), 0);
         },
         write_problem::superseded,
         {},
         {},
         2},
    };
    for (const auto& [what, make, result, then_in_the_folder, then_aside, lines] : changes) {
        // Starts each round from nothing, with the folders put aside by the round before gone as
        // well.
        fs::remove_all(folder.parent_path());
        put(folder, read_at_the_start);
        folder_save_area game(folder);
        ASSERT_EQ(game.claim(false), 0);
        // From this read the game knows the bytes that it may replace.
        EXPECT_EQ(game.read("ss0.json").bytes, "old");
        std::unique_ptr<folder_save_area> other;
        make(other);

        EXPECT_EQ(lines_on_stderr([&] { EXPECT_EQ(game.write("ss0.json", "new"), result) << what; }), lines) << what;
        // The result must not change with a second try: a refused write stays refused, and one
        // that went through is not taken for a change by hand.
        EXPECT_EQ(game.write("ss0.json", "new"), result) << what << ", the next time";
        if (result != write_problem::none) {
            // Setting a file aside would rename it, which is a change to a folder or file that is
            // no longer the game's to touch.
            EXPECT_FALSE(game.set_aside("ss0.json")) << what;
        }
        EXPECT_EQ(files_in(folder), then_in_the_folder) << what;
        EXPECT_EQ(files_in(aside), then_aside) << what;
        // A folder that the game saves in is its own; one that it has given up is left to the next game.
        const bool still_held = result == write_problem::none || result == write_problem::changed_by_hand || other;
        EXPECT_EQ(folder_save_area(folder).claim(false), still_held ? EWOULDBLOCK : 0) << what;
    }
}

TEST_F(save_folder, a_waiting_game_is_let_in_only_to_the_folder_at_the_path_once_no_game_holds_it)
{
    area.write("ss0.json", "old");
    auto first = std::make_unique<folder_save_area>(folder);
    ASSERT_EQ(first->claim(false), 0);
    ASSERT_EQ(first->read("ss0.json").bytes, "old");
    std::atomic<bool> has_claimed = false;
    auto waiting = std::make_unique<folder_save_area>(folder);
    // The thread waits on the folder as it is now, which is moved away below. Once that lock comes
    // free, it has to see that another folder lies at the path and wait for that one.
    std::thread second([&] { has_claimed = waiting->claim(true) == 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(has_claimed);

    // The first game lets go of the moved folder once it holds the new one in its place.
    const fs::path moved = folder.parent_path() / "moved";
    fs::rename(folder, moved);
    // Finds the path empty, makes a new folder there and holds it.
    EXPECT_EQ(first->write("ss0.json", "new"), write_problem::none);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(has_claimed) << "let in beside the first game";
    EXPECT_EQ(files_in(moved), (std::map<std::string, std::string>{{"ss0.json", "old"}}));

    first.reset();
    // The thread uses waiting and has_claimed, so it has to end before either is looked at or
    // destroyed.
    second.join();
    EXPECT_TRUE(has_claimed);
    EXPECT_EQ(waiting->read("ss0.json").bytes, "new");
    EXPECT_EQ(waiting->write("ss0.json", "the second's"), write_problem::none);
    EXPECT_EQ(contents(folder / "ss0.json"), "the second's");
}

TEST_F(save_folder, a_save_writes_into_the_folder_that_it_found_held_whatever_is_put_at_the_path_meanwhile)
{
    const fs::path moved = folder.parent_path() / "moved";
    file_operations calls = file_operations::posix();
    calls.open = [&, open = calls.open](int base, const char* name, int flags) {
        // Swaps the folder at the last moment: when the write has looked at the folder and goes on
        // to create its file. The check for moved lets this happen just once.
        if ((flags & O_CREAT) != 0 && !fs::exists(moved)) {
            fs::rename(folder, moved);
            fs::create_directory(folder);
            std::ofstream(folder / "ss0.json") << "another folder's";
        }
        // The name is opened relative to base, the folder found before the swap, so the file is
        // created in the moved folder and not in the one now at the path.
        return open(base, name, flags);
    };
    folder_save_area game(folder, calls);
    ASSERT_EQ(game.claim(false), 0);
    EXPECT_EQ(game.read("ss0.json").state, status::missing);

    EXPECT_EQ(game.write("ss0.json", "progress"), write_problem::none);
    EXPECT_EQ(files_in(folder), (std::map<std::string, std::string>{{"ss0.json", "another folder's"}}));
    EXPECT_EQ(files_in(moved), (std::map<std::string, std::string>{{"ss0.json", "progress"}}));
    // The next save looks at the path afresh and finds a folder that is not the one it holds.
    EXPECT_EQ(game.write("ss0.json", "progress"), write_problem::folder_replaced);
    EXPECT_EQ(contents(folder / "ss0.json"), "another folder's");
}

TEST_F(save_folder, a_file_changed_by_hand_while_the_game_holds_the_folder_is_neither_saved_over_nor_its_copy)
{
    using files = std::map<std::string, std::string>;
    const files at_the_start = {{"ss0.json", "read"}, {"ss0.json.previous", "older"}, {"ud.json", "settings"}};
    // A slot and its ".previous" copy are judged together: a change to either one spares both. A
    // removed file can be written again, as there are no bytes to lose.
    const struct {
        const char* what;
        files put_by_hand;
        std::vector<std::string> removed_by_hand;
        write_problem result;
    } cases[]{
        {"left as it was", {}, {}, write_problem::none},
        {"changed", {{"ss0.json", "by hand"}}, {}, write_problem::changed_by_hand},
        {"put back with its copy",
         {{"ss0.json", "kept"}, {"ss0.json.previous", "kept previous"}},
         {},
         write_problem::changed_by_hand},
        {"its copy alone put back", {{"ss0.json.previous", "kept previous"}}, {}, write_problem::changed_by_hand},
        {"put back where it was missing", {{"ss1.json", "kept"}}, {}, write_problem::changed_by_hand},
        {"removed, which leaves nothing to be written over", {}, {"ss0.json"}, write_problem::none},
        {"missing, as it was", {}, {"ss1.json"}, write_problem::none},
    };
    for (const auto& [what, put_by_hand, removed_by_hand, result] : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : at_the_start)
            std::ofstream(folder / name) << bytes;
        folder_save_area game(folder);
        ASSERT_EQ(game.claim(false), 0);
        // ss1.json is missing, and that is remembered too, so a file that turns up there later
        // counts as put by hand.
        for (const char* name : {"ss0.json", "ss1.json", "ud.json"})
            game.read(name);
        // Taken before the change, to be completed below with what a save that goes through
        // writes. by_hand is taken after it, for the saves that must leave everything alone.
        files expected = files_in(folder);
        for (const auto& [name, bytes] : put_by_hand)
            std::ofstream(folder / name) << bytes;
        for (const std::string& name : removed_by_hand)
            fs::remove(folder / name);
        const files by_hand = files_in(folder);
        // The slot that the case is about: ss1.json where that was put there or removed, else
        // ss0.json.
        const std::string slot =
            put_by_hand.contains("ss1.json") || removed_by_hand == std::vector{"ss1.json"s} ? "ss1.json" : "ss0.json";

        // As a save of the slot goes: its previous copy first, with what the game read, and then the slot.
        const auto save = [&] {
            EXPECT_EQ(game.write(slot + ".previous", slot == "ss0.json" ? "read" : "nothing"), result) << what;
            EXPECT_EQ(game.write(slot, "won"), result) << what;
        };
        // The save makes two writes, and a refusal is told once for both.
        EXPECT_EQ(lines_on_stderr(save), result == write_problem::none ? 0 : 1) << what;
        // Where the first save went through, this one finds the game's own bytes, which must not
        // pass for a change by hand.
        EXPECT_EQ(lines_on_stderr(save), 0) << what << ", told once";
        EXPECT_EQ(game.write("ud.json", "new settings"), write_problem::none) << what << ": the others are saved";
        if (result == write_problem::none) {
            expected[slot + ".previous"] = slot == "ss0.json" ? "read" : "nothing";
            expected[slot] = "won";
        } else {
            expected = by_hand;
        }
        expected["ud.json"] = "new settings";
        EXPECT_EQ(files_in(folder), expected) << what;
    }
}

TEST_F(save_folder, one_that_cannot_be_looked_into_is_refused_as_a_whole)
{
    area.write("ss0.json", "progress");
    // Without the right to search the folder, no file in it can be opened, not even to learn
    // whether it exists. Taking that for missing would start the player afresh over saves that are
    // still there.
    fs::permissions(folder, fs::perms::owner_write);
    // Root may look into any folder, so where the test runs as root, the game looks as nobody.
    const auto refused = [this] {
        folder_save_area shut(folder);
        return shut.read("ss0.json").state == status::refused && shut.read("ud.json").state == status::refused &&
               shut.write("ss0.json", "start values") == write_problem::not_writable;
    };
    if (geteuid() != 0) {
        // One line for the two reads and one for the write.
        EXPECT_EQ(lines_on_stderr([&] { EXPECT_TRUE(refused()); }), 2) << "told once for the reads";
    } else {
        // A process that has given up root cannot take it back, so a child does this and the test
        // itself stays as it was.
        const pid_t child = fork();
        if (child == 0) {
            // The group goes first, since without root it could no longer be changed. _exit leaves
            // without running the parent's cleanup in the child, and the exit status carries the
            // answer, as a failed check in the child would not reach the parent.
            _exit(setgid(65534) == 0 && setuid(65534) == 0 && refused() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Needed for the read below, and also for the fixture to remove the folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(area.read("ss0.json").bytes, "progress");
}

TEST_F(save_folder, sets_each_damaged_file_aside_under_a_name_of_its_own)
{
    for (const char* bytes : {"first", "second"}) {
        area.write("ud.json", bytes);
        EXPECT_EQ(lines_on_stderr([&] { EXPECT_TRUE(area.set_aside("ud.json")); }), 1);
    }
    // The first file gets ".damaged" and the second ".damaged.2", so the later one does not
    // replace the earlier, which may be the one worth rescuing.
    EXPECT_EQ(area.read("ud.json.damaged").bytes, "first");
    EXPECT_EQ(area.read("ud.json.damaged.2").bytes, "second");
    // Both have been renamed away, so there is no ud.json left; that is told and answered with
    // false.
    EXPECT_EQ(lines_on_stderr([&] { EXPECT_FALSE(area.set_aside("ud.json")); }), 1);
}

} // namespace
} // namespace brindlecart
