/*
 * Reads the clock once, so that date and time belong to the same moment; the date is formatted by
 * the C locale.
 */
#include "platform/local_time.h"

#include <array>
#include <ctime>

namespace brindlecart {

date_and_time local_time()
{
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    std::array<char, 64> date{};
    const std::size_t length = std::strftime(date.data(), date.size(), "%x", &local);
    return {std::string(date.data(), length), local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace brindlecart
