#pragma once

#include "data/settings.h"
#include "data/slot.h"

#include <string>
#include <string_view>

namespace brindlecart {

bool is_json_object(std::string_view text);

/// Copies the members of a JSON object onto the record. One of the wrong type or out of range is passed over.
void load_values(user_data_struct& ud, std::string_view json_text);
void load_values(slot_struct& slot, std::string_view json_text);

std::string json_text_of(const user_data_struct& ud);
std::string json_text_of(const slot_struct& slot);

} // namespace brindlecart
