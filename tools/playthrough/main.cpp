/*
 * Reads the command line, runs one way of playing and turns the outcome into an exit status: 0 for
 * success, 2 for an invalid argument, 1 for other failures.
 */
#include "playthrough/modes.h"
#include "rig/play_manner.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace brindlecart::playthrough;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    try {
        const options chosen = parse_options(std::vector<std::string>(argv + 1, argv + argc));
        // The first match wins, so strips go before cuts, cuts before the monkey and the monkey
        // before the campaign.
        if (!chosen.strips.empty())
            film_strips(chosen);
        else if (!chosen.cuts.empty())
            film_cuts(chosen);
        else if (chosen.monkey_frames > 0)
            play_monkey(chosen);
        else if (chosen.campaign)
            play_campaign(chosen);
        else
            play_levels(chosen);
        return 0;
    } catch (const std::invalid_argument& mistake) {
        // This handler has to precede the one for std::exception, which would catch the same error
        // and leave out the usage.
        std::cerr << "playthrough: " << mistake.what() << "\n\n" << usage;
        return 2;
    } catch (const brindlecart::stuck& where) {
        std::cerr << "playthrough: stuck: " << where.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "playthrough: " << error.what() << '\n';
    }
    return 1;
}
