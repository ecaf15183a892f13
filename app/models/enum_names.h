#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace vouchly::models {

// The JSON strings of an enumeration whose values run from 0 in declaration order,
// listed in that same order.
template <typename Enum, std::size_t Count> class EnumNames {
public:
    explicit EnumNames(std::array<QString, Count> names) : _names(std::move(names)) {}

    const QString& nameOf(Enum value) const { return _names.at(std::size_t(value)); }

    // Exact, case-sensitive match.
    std::optional<Enum> valueOf(const QString& name) const {
        for (std::size_t index = 0; index < Count; ++index) {
            if (_names[index] == name) {
                return Enum(index);
            }
        }
        return std::nullopt;
    }

private:
    std::array<QString, Count> _names;
};

} // namespace vouchly::models
