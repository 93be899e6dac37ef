#pragma once

#include "runtime/game.h"

namespace brindlecart {

class ft_game;
struct customer_look;

enum class customer_doing { queued, walking, asking, leaving };

/// An animal who walks up to the truck's window, and asks for a churro by the sound of its letter.
class ft_customer final : public game_entity {
public:
    ft_customer(game& g, vec2 at, ft_game& own_stop, double x_of_window);
    void update() override;
    void draw(canvas& world) override;

    /// A churro has been dropped on it, which matters only while it asks.
    void offer(const phoneme_data& churro);

    customer_doing doing() const { return state; }
    bool stop_is(const ft_game& own_stop) const { return stop.get() == &own_stop; }

    /// Says the wanted letter again, unless it is not asking or has only just said it.
    void ask_again();

private:
    using animation_of = sprite customer_look::*;

    void look_around();
    void walk_up();
    void wait_at_the_window();
    void leave();
    void ask();
    void accept(const phoneme_data& churro);
    void refuse();
    bool way_is_clear() const;
    void animate(animation_of next, double speed);
    void draw_letter_slot(canvas& world) const;
    void draw_churro(canvas& world) const;

    handle<ft_game> stop;
    const double window_x;
    const customer_look& animal;
    const customer_look* cap; ///< most wear none

    customer_doing state = customer_doing::queued;
    animation_of shown = nullptr;
    const phoneme_data* carried = nullptr;
    bool first_try = true;
    double walk_delay = 0;
    double sound_timer = 0;
    double since_last_look = 0;
};

} // namespace brindlecart
