#pragma once

#include "match/board/generation/DiscolorElementExtension.h"
#include "match/board/grid/int2.h"

namespace lorimel {

/// A named value. It has a field of every kind, and each reader picks the one that it means.
struct LevelParameter {
    int Int() const { return RoundToInt(Float); }
    void SetInt(int value) { Float = static_cast<float>(value); }
    bool Bool() const { return Float == 1; }
    void SetBool(bool value) { Float = value ? 1 : 0; }

    std::string name;
    float Float = 0;
    lorimel::ItemColor ItemColor = lorimel::ItemColor::Unknown;
    int2 Coordinate;
    std::string Text;
    int Direction = 2;
    DiscolorElementExtension discolorExtension;
};

/// A record with parameters by name: `info["layer"].Int()`. A missing one reads as the defaults.
struct Parameterized {
    /// Adds a missing parameter, which may move the others.
    LevelParameter& operator[](std::string_view name);
    const LevelParameter& operator[](std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    std::vector<LevelParameter> parameters;
};

} // namespace lorimel
