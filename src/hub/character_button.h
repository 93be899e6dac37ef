#pragma once

#include "hub/hub_button.h"
#include "runtime/sounds.h"

namespace brindlecart {

struct character_button_kind {
    std::string_view name;
    sprite normal_sprite;
    sprite execute_sprite;
    double normal_frame_speed;
    double execute_frame_speed;
};

/// By character number.
extern const std::array<character_button_kind, character_count> character_button_kinds;

/// A friend lounging by the van, if it is owned. A tap makes it the hero, and it waves while it says hello.
class character_button final : public hub_button {
public:
    character_button(game& g, vec2 at, int own_character);
    void update() override;
    void draw(canvas& world) override;

    bool is_owned() const;

    const int character;

private:
    void act() override;

    greeting hello;
};

void dismiss_unowned_characters(game& g);

} // namespace brindlecart
