#pragma once

#include "runtime/roles.h"

namespace brindlecart {

/// A button of the hub or the character select. It acts in the frame after a tap, and is deaf while it is new.
class hub_button : public tappable {
public:
    hub_button(game& g, vec2 at, sprite own_sprite = {}) : tappable(g, at, own_sprite, tap_class::hub_button) {}

    void update() override;
    void on_tap() final { execute = true; }
    bool listens() const { return activation_delay <= 0; }

protected:
    virtual void act() = 0;

    double size = 1; ///< pops at a tap

private:
    bool execute = false;
    double activation_delay = 40;
};

/// Lies unseen on the signpost, and sends the view to the level road.
class road_button final : public hub_button {
public:
    using hub_button::hub_button;
    rect tap_area() const override { return rect::around(pos, {60, 62}); }

private:
    void act() override;
};

/// Lies unseen on a bit of scenery, and takes one digit of the code that unlocks everything.
class code_button final : public hub_button {
public:
    code_button(game& g, vec2 at, int own_code) : hub_button(g, at), code(own_code) {}
    rect tap_area() const override { return rect::around(pos, {12, 12}); }

    const int code;

private:
    void act() override;
};

/// Starts the level whose card was tapped.
class play_button final : public hub_button {
public:
    play_button(game& g, vec2 at);
    void draw(canvas& world) override;

private:
    void act() override;
};

} // namespace brindlecart
