#include "platform/platform.h"

#include "engine/core/error.h"
#include "engine/files/folder_save_area.h"
#include "engine/files/memory_save_area.h"
#include "platform/sdl/events.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sound_device.h"
#include "platform/surroundings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <stb/stb_image.h>

namespace brindlecart {
namespace {

void tell(std::string_view line)
{
    std::fprintf(stderr, "brindlecart: %.*s\n", int(line.size()), line.data());
}

/// Takes a folder's name from SDL; empty when SDL had none.
std::string take_folder(char* name)
{
    const std::unique_ptr<char, void (*)(void*)> owned(name, SDL_free);
    return name != nullptr ? std::filesystem::path(name).parent_path().string() : "";
}

/// Beside the executable in a build, and under the prefix once installed.
shipped_files find_shipped_files()
{
    const std::filesystem::path home = take_folder(SDL_GetBasePath());
    const std::filesystem::path installed = (home / BRINDLECART_INSTALLED_DATA).lexically_normal();
    const bool is_installed = !std::filesystem::exists(home / "data/icon.png") && std::filesystem::exists(installed);
    return shipped_files((is_installed ? installed : home / "data").string());
}

image read_png(const shipped_files& files, std::string_view name)
{
    const std::string file = files.read(name);
    extent size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()), &size.width,
                              &size.height, nullptr, image::channels),
        stbi_image_free);
    if (!pixels)
        files.report_damaged(name, "it is not a whole PNG picture");
    return {size, {pixels.get(), pixels.get() + std::size_t(size.width * size.height) * image::channels}};
}

#ifdef __unix__
/// By the XDG rule, which takes no relative path; the platform library would take one.
std::string save_folder()
{
    const passwd* account = ::getpwuid(::getuid());
    const std::string home = data_home(std::getenv, account != nullptr ? account->pw_dir : nullptr);
    if (home.empty())
        tell("progress will not be saved: there is no home folder to save it in");
    return home.empty() ? "" : home + "/brindlecart";
}
#else
std::string save_folder()
{
    std::string folder = take_folder(SDL_GetPrefPath("", "brindlecart"));
    if (folder.empty())
        tell(std::string("progress will not be saved: ") + SDL_GetError());
    return folder;
}
#endif

#ifdef __unix__
/// Whether the locale that the settings name can write the Swedish letters. The notice's window under X draws its text
/// with the server's own fonts in that locale's character set, and where the locale is not installed it keeps the C
/// locale, whose ASCII has no "ä": the drawing stops before the first such letter, at "Det h". The window sets the
/// locale of all the categories as here, and puts the one before it back afterwards.
bool can_write_swedish()
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    std::mbstate_t state{};
    std::array<char, MB_LEN_MAX> written{};
    const std::u32string_view letters = U"åäöÅÄÖ";
    const bool can = std::all_of(letters.begin(), letters.end(), [&](char32_t letter) {
        return std::wcrtomb(written.data(), wchar_t(letter), &state) != std::size_t(-1);
    });
    std::setlocale(LC_ALL, before.c_str());
    return can;
}
#else
bool can_write_swedish()
{
    return true;
}
#endif

/// The language of the settings in the save folder, which the other game keeps, or else of its previous copy; empty
/// where neither can be read. They are read here by their path alone: the files of the folder are not this game's to
/// know until it holds the folder. What is no plain file of a settings file's size, such as a pipe in its place, is
/// left alone, so that the notice shows whatever lies there.
std::string language_of_the_saved_settings(const std::string& folder)
{
    constexpr std::uintmax_t largest_settings = 1 << 20; // far more than the game writes
    for (const char* name : {"/ud.json", "/ud.json.previous"}) {
        std::error_code unreadable;
        const std::filesystem::path path = folder + name;
        if (!std::filesystem::is_regular_file(path, unreadable) ||
            std::filesystem::file_size(path, unreadable) > largest_settings)
            continue;
        std::ifstream file(path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(file), {});
        if (std::string language = language_of_settings(text); !language.empty())
            return language;
    }
    return "";
}

/// A child who started the game twice sees why the second one does not open yet, in the language of the game's
/// settings, or where they cannot be read, of the system. Where no window can be shown, the line on the terminal says
/// it. Where the Swedish letters cannot be drawn, the notice is in English.
void say_that_another_game_is_open(const std::string& language)
{
    const bool swedish = language == "sv" && can_write_swedish();
    const char* title = swedish ? "The Brindlecart är redan öppet" : "The Brindlecart is already open";
    const char* text = swedish ? "Det här fönstret öppnas när det andra spelet stängs, med allt som har vunnits."
                               : "This one opens when the other game is closed, with everything that has been won.";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, nullptr);
}

#ifdef __linux__
/// The notice in a process of its own, which goes when this object does: the platform library's notice would stay
/// until its button is pressed, with the game that it tells of waiting behind it. The window may live in a process that
/// the platform library forks for it, so the notice's process leads a group of its own, and the whole group goes: ended
/// by this game when it stops waiting, and by the notice itself when the kernel tells it that this game has ended,
/// however that came about.
class notice_while_waiting {
public:
    explicit notice_while_waiting(const std::string& language)
    {
        const pid_t game = ::getpid();
        shower = ::fork();
        if (shower == 0)
            show_until_the_game_goes(game, language);
        if (shower > 0) {
            // Made on both sides of the fork, so that the group is there whichever side comes first.
            ::setpgid(shower, shower);
            return;
        }
        // Without a process of its own, the notice stays until its button is pressed, and the game waits for that.
        say_that_another_game_is_open(language);
    }

    ~notice_while_waiting()
    {
        if (shower <= 0)
            return;
        if (::kill(-shower, SIGKILL) != 0)
            ::kill(shower, SIGKILL);
        while (::waitpid(shower, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    notice_while_waiting(const notice_while_waiting&) = delete;
    notice_while_waiting& operator=(const notice_while_waiting&) = delete;

private:
    /// The game has no other thread before it opens its saves, and this process starts none, so the process that the
    /// platform library forks for the window is a whole copy, which holds no lock that a thread left behind.
    /// The game may have been started with SIGHUP blocked, as by a launcher that blocks it for its own ends, and the
    /// mask is inherited: the signal is let through, or the kernel's word would wait unheard while the notice stays.
    [[noreturn]] static void show_until_the_game_goes(pid_t game, const std::string& language)
    {
        leads_its_group = ::setpgid(0, 0) == 0;
        struct sigaction ending {};
        ending.sa_handler = end_the_notice;
        sigemptyset(&ending.sa_mask);
        ::sigaction(SIGHUP, &ending, nullptr);
        sigset_t hang_up;
        sigemptyset(&hang_up);
        sigaddset(&hang_up, SIGHUP);
        ::sigprocmask(SIG_UNBLOCK, &hang_up, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGHUP);
        // The game may have gone before the kernel was asked to tell.
        if (::getppid() != game)
            end_the_notice(SIGHUP);
        say_that_another_game_is_open(language);
        ::_exit(EXIT_SUCCESS);
    }

    /// Only what a signal handler may do.
    static void end_the_notice(int)
    {
        if (leads_its_group)
            ::kill(0, SIGKILL);
        ::_exit(EXIT_SUCCESS);
    }

    static inline volatile std::sig_atomic_t leads_its_group = false;

    pid_t shower = -1;
};
#else
/// Here the notice waits for its button before the game waits for the folder.
class notice_while_waiting {
public:
    explicit notice_while_waiting(const std::string& language) { say_that_another_game_is_open(language); }
};
#endif

/// One game at a time has the folder, or a second one started by mistake would write its stale progress over the
/// first one's. The second waits, and starts with all that the first has won.
std::unique_ptr<save_area> open_saves()
{
    const std::string folder = save_folder();
    if (folder.empty())
        return std::make_unique<memory_save_area>();
    auto saves = std::make_unique<folder_save_area>(folder);
    int error = saves->claim(false);
    if (error == EWOULDBLOCK) {
        tell("the game is already running with the progress in " + folder +
             ", so this one waits until that one is closed");
        std::string language = language_of_the_saved_settings(folder);
        if (language.empty())
            language = choose_language(preferred_languages(std::getenv));
        const notice_while_waiting notice(language);
        error = saves->claim(true);
    }
    if (error != 0)
        tell("cannot keep other copies of the game away from " + folder + ": " + std::strerror(error));
    return saves;
}

sound_device open_sound()
{
    const sdl::quiet_stderr quiet;
    return {};
}

void play(const application_factory& make, const std::function<void()>& before_each_frame)
{
    const std::unique_ptr<save_area> saves = open_saves();
    const sdl::library library;
    const shipped_files files = find_shipped_files();
    sdl::window window(read_png(files, "icon.png"));
    sound_device sound = open_sound();
    if (sound.output() == nullptr)
        tell("there is no sound device, so the game is silent");

    const std::unique_ptr<application> game = make({window, *saves, files, sound.output()});
    for (input_collector input; window.is_open(); input.begin_next()) {
        if (before_each_frame)
            before_each_frame();
        sdl::collect_events(window, input);
        game->frame(window.begin_frame(), input.frame());
        window.end_frame();
    }
}

} // namespace

int run_on_platform(const application_factory& make, const std::function<void()>& before_each_frame)
{
    std::setlocale(LC_TIME, "");
    try {
        play(make, before_each_frame);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        tell(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace brindlecart
