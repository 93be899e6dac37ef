#pragma once

#include "hub/settings_screen.h"

namespace brindlecart {

/// Owns the pause, and shows the settings during it. Its creation completes the start-up.
class menu_main final : public game_entity {
public:
    menu_main(game& g, vec2 at);
    void update() override;
    void draw_overlay(canvas& window) override;

    settings_screen screen;

private:
    bool toggle_asked() const;
    void open();
    void close();
    void start_afresh();
    void keep_window();

    language old_lang_setting = language::english;
    window_mode fullscreen_old;
};

} // namespace brindlecart
