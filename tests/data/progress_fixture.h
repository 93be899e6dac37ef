#pragma once

#include "data/progress.h"
#include "engine/core/random.h"
#include "engine/files/memory_save_area.h"
#include "rig/fake_machine.h"

#include <gmock/gmock.h>

namespace brindlecart {

class progress_fixture : public testing::Test {
protected:
    /// A run of the game on the files as they are now.
    progress start() { return {area, host, random}; }

    memory_save_area area;
    fake_machine host;
    random_source random{7};
};

} // namespace brindlecart
