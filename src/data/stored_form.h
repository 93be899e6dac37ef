#pragma once

#include "data/settings.h"
#include "data/slot.h"

#include <string>
#include <string_view>

namespace brindlecart {

bool is_json_object(std::string_view text);

/// Copies the members of a JSON object onto the record; a number out of its range is passed over, and so is an entry
/// of a list of ids (a deck's cards, the characters and hats won) that is no id. Tells whether the text loaded cleanly:
/// false when it is no JSON object, or when a member that the record knows, at any depth, is of the wrong type, and
/// then the record is partly copied.
bool load_values(user_data_struct& ud, std::string_view json_text);
bool load_values(slot_struct& slot, std::string_view json_text);

std::string json_text_of(const user_data_struct& ud);
std::string json_text_of(const slot_struct& slot);

} // namespace brindlecart
