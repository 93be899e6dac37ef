#pragma once

#include "rig/play_manner.h"

namespace brindlecart {

class ft_customer;
class ft_game;
class ft_treat;

/// Null when the truck stands at no stop that still has customers to serve.
ft_game* open_truck_stop(game& g);
/// Null while nobody is at the window.
ft_customer* asking_customer(game& g);
/// The churro that is asked for at the open stop, or one that is not.
ft_treat& churro_on_offer(game& g, bool right);

/// Serves every customer of the stop at which the truck stands.
void solve_truck_stop(game_rig& rig, const play_manner& manner);

} // namespace brindlecart
