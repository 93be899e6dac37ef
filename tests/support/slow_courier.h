#pragma once

#include "engine/files/shipped_files.h"

#include <set>

namespace brindlecart {

/// Holds some files back until they are let in, and notes those that were sent for.
struct slow_courier final : file_courier {
    explicit slow_courier(std::set<std::string> held) : held_back(std::move(held)) {}

    bool is_here(std::string_view name) const override { return !held_back.contains(std::string(name)); }
    void send_for(std::string_view name) override { sent_for.insert(std::string(name)); }

    std::set<std::string> held_back;
    std::set<std::string> sent_for;
};

} // namespace brindlecart
