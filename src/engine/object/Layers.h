#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lorimel {

/// Named groups of scene objects, by which cameras and ray casts choose what they see. There are at most 32.
class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 1;

    /// A name gets its number when it is first used.
    static int Id(std::string_view name);
    static const std::string& Name(int layer);
};

/// A set of layers. Templates write it as a list of names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask None() { return {0}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    void Add(int layer) { bits |= 1u << layer; }

    bool operator==(const LayerMask&) const = default;
};

class TypeInfo;
const TypeInfo& CustomTypeOf(const LayerMask*);

} // namespace lorimel
