/*
 * Serves the customers of a food truck stop until it is no longer open. The customer, the churro
 * and the stop are looked up anew for each serving, as they can change between frames.
 */
#include "rig/moves/food_truck.h"

#include "places/food_truck/ft_customer.h"
#include "places/food_truck/ft_game.h"
#include "places/food_truck/ft_treat.h"
#include "rig/moves/place_spots.h"

namespace brindlecart {
namespace {

void hand_over_churro(game_rig& rig, bool right)
{
    game& g = rig.g;
    const auto is_away = [](const ft_treat& treat) { return !treat.on_rack; };
    // The drag starts from a position read once, so every churro must be on the rack and the
    // camera still.
    wait_for(rig, "a customer, and the churros on the counter",
             [&] { return asking_customer(g) && !g.entities.find<ft_treat>(is_away) && g.view.camera_shake <= 0; });
    rig.drag(churro_on_offer(g, right).pos, asking_customer(g)->mask().centre());
}

} // namespace

ft_game* open_truck_stop(game& g)
{
    return open_spot<ft_game>(g);
}

ft_customer* asking_customer(game& g)
{
    return g.entities.find<ft_customer>([](const ft_customer& c) { return c.doing() == customer_doing::asking; });
}

ft_treat& churro_on_offer(game& g, bool right)
{
    const phoneme_data* wanted = &open_truck_stop(g)->requested();
    // Compares addresses, so false for right picks a churro with any other phoneme. The stop must
    // be open and such a churro present, because both results are dereferenced unchecked.
    return *g.entities.find<ft_treat>([=](const ft_treat& treat) { return (&treat.phoneme == wanted) == right; });
}

void solve_truck_stop(game_rig& rig, const play_manner& manner)
{
    game& g = rig.g;
    rig.set_pressed(false);
    rig.step(2);
    if (!open_truck_stop(g))
        return; // a churro that was in the hand has served the last customer

    wait_for(rig, "a customer", [&] { return asking_customer(g) != nullptr; });
    manner.reached("asking");
    if (manner.mistakes) {
        hand_over_churro(rig, false);
        manner.reached("wrong");
    }
    // Allows one right churro for each customer counted at the start: with 3, three are handed
    // over, and a stop still open after that throws instead of looping forever.
    for (int left = open_truck_stop(g)->customer_num; open_truck_stop(g); --left) {
        if (left == 0)
            throw stuck("a customer refuses the right churro");
        hand_over_churro(rig, true);
        manner.reached("served");
    }
}

} // namespace brindlecart
