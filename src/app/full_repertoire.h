#pragma once

#include "runtime/repertoire.h"

namespace brindlecart {

/// Every kind that a scene or a cut-scene can place, and every callback that a moment can name.
const repertoire& full_repertoire();

} // namespace brindlecart
