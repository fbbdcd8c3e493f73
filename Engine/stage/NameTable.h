#pragma once
// Looking a word of a scene file up in a table of names.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace qe {

template <class T, size_t N> using NameTable = std::array<std::pair<std::string_view, T>, N>;

template <class T, size_t N> std::optional<T> findNamed(const NameTable<T, N>& table, std::string_view name)
{
    for (const auto& [key, value] : table) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace qe
