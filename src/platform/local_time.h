/*
 * Declares the call that gives the local date and time.
 */
#pragma once

#include "engine/machine/machine.h"

namespace brindlecart {

date_and_time local_time();

} // namespace brindlecart
