#include "platform/platform.h"

#include "engine/core/error.h"
#include "engine/files/folder_save_area.h"
#include "engine/files/memory_save_area.h"
#include "platform/sdl/events.h"
#include "platform/sdl/finger_script.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sound_device.h"

#include <clocale>
#include <cstdio>
#include <filesystem>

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

std::unique_ptr<save_area> open_saves()
{
    const std::string folder = take_folder(SDL_GetPrefPath("", "brindlecart"));
    if (!folder.empty())
        return std::make_unique<folder_save_area>(folder);
    tell(std::string("progress will not be saved: ") + SDL_GetError());
    return std::make_unique<memory_save_area>();
}

sound_device open_sound()
{
    const sdl::quiet_stderr quiet;
    return {};
}

void play(const application_factory& make)
{
    const sdl::library library;
    const shipped_files files = find_shipped_files();
    sdl::window window(read_png(files, "icon.png"));
    const std::unique_ptr<save_area> saves = open_saves();
    sound_device sound = open_sound();
    if (sound.output() == nullptr)
        tell("there is no sound device, so the game is silent");

    const std::unique_ptr<application> game = make({window, *saves, files, sound.output()});
    sdl::finger_script fingers;
    for (input_collector input; window.is_open(); input.begin_next()) {
        fingers.send();
        sdl::collect_events(window, input);
        game->frame(window.begin_frame(), input.frame());
        window.end_frame();
    }
}

} // namespace

int run_on_platform(const application_factory& make)
{
    std::setlocale(LC_TIME, "");
    try {
        play(make);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        tell(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace brindlecart
