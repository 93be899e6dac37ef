#pragma once

#include "places/food_truck/letter_groups.h"
#include "places/place_spot.h"

namespace brindlecart {

class ft_treat;

/// One stop of the truck: the churros on its counter, its queue, and the letter that is asked for.
class ft_game final : public place_spot {
public:
    ft_game(game& g, vec2 at, letter_group letters);
    void update() override;
    void draw(canvas& world) override;

    const phoneme_data& requested() const { return *selection[request]; }
    /// The customer at the counter has got the churro that it asked for.
    void count_serving();

    const letter_group selection;
    const int customer_num;

private:
    void open();
    void close();
    void drive_on();
    void choose_next_request();
    void lend_a_tap_to_the_first_churro();
    void repeat_the_request_at_the_speaker();
    void pass_the_tree();
    bool offers_help() const;

    int treats_given = 0;
    int request;
    int happy_sound;
    double delay_next = 60;
    std::vector<handle<ft_treat>> treats;
    handle<entity> tree;
};

} // namespace brindlecart
