// Last step of the bake: reads every scene and cut-scene as the game would, and fails the build on a mistake.

#include "app/asset_check.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: check_assets DATA_FOLDER\n";
        return 2;
    }
    try {
        brindlecart::check_assets(brindlecart::shipped_files(argv[1]));
    } catch (const std::exception& mistake) {
        std::cerr << mistake.what() << '\n';
        return 1;
    }
}
