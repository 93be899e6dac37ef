#pragma once

#include "engine/timeline/timeline.h"
#include "engine/world/scene.h"

namespace brindlecart {

// Each of these throws a fatal_error that names the file and what is wrong with it.

void check_scene(const scene& layout);
void check_cutscene(const timeline& film, bool solves_a_word);

/// Every scene and every cut-scene.
void check_assets(const shipped_files& files);

} // namespace brindlecart
