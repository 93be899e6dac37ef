#pragma once

#include "engine/core/error.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace brindlecart {

/// Every asset of one kind, for the few names that are put together at run time.
template <class Asset>
class catalogue {
public:
    constexpr explicit catalogue(std::span<const Asset> sorted_by_name) : assets(sorted_by_name) {}

    /// An empty handle when there is none.
    Asset find(std::string_view name) const
    {
        const auto found = std::lower_bound(begin(), end(), name, [](Asset a, auto n) { return a->name < n; });
        return found != end() && (*found)->name == name ? *found : Asset{};
    }

    /// There is no fallback: a name that the build did not make is a fault.
    Asset named(std::string_view name) const
    {
        if (const Asset found = find(name))
            return found;
        throw fatal_error("there is no asset named " + std::string(name));
    }

    auto begin() const { return assets.begin(); }
    auto end() const { return assets.end(); }
    std::size_t size() const { return assets.size(); }

private:
    std::span<const Asset> assets;
};

/// A cheap handle to an asset's constant record, or to none.
template <class Data>
class asset {
public:
    constexpr asset() = default;
    constexpr explicit asset(const Data& record) : data(&record) {}

    constexpr explicit operator bool() const { return data != nullptr; }
    constexpr const Data* operator->() const { return data; }
    constexpr bool operator==(const asset&) const = default;

private:
    const Data* data = nullptr;
};

} // namespace brindlecart
