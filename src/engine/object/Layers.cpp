/*
 * Numbers layer names in order of first use, and turns masks into lists of names and back. An id
 * is a position in one shared list that is only appended to, and bit n of a mask stands for the
 * name at position n. LayerMaskType does the conversion for described fields, and goes through
 * Layers::Id when it reads.
 */
#include "engine/object/Layers.h"

#include "engine/core/Immortal.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeInfo.h"

#include <deque>

namespace lorimel {

namespace {

// One layer for each bit of LayerMask::bits.
constexpr std::size_t kMaxLayers = 32;

struct LayerNames {
    // The order must match kDefault and kUI. A deque keeps the references that Name hands out
    // valid while names are appended.
    std::deque<std::string> names{"Default", "UI"};
};

class LayerMaskType final : public TypeInfo {
public:
    LayerMaskType() : TypeInfo("LayerMask") {}

    void Read(void* value, const Json& json, const ReadContext&) const override
    {
        if (!json.is_array())
            throw ReadError("expected a list of layer names");
        // Emptied first, since a default mask holds every layer: ["UI"] then gives bits 2. A name
        // not seen before is registered by being read.
        LayerMask& mask = *static_cast<LayerMask*>(value) = LayerMask::None();
        for (const Json& name : json)
            mask.Add(Layers::Id(name.get<std::string>()));
    }

    void Write(const void* value, Json& json) const override
    {
        json = Json::array();
        const auto& names = Immortal<LayerNames>().names;
        // Bits beyond the named layers are not written.
        for (int layer = 0; layer < std::ssize(names); ++layer) {
            if (static_cast<const LayerMask*>(value)->Contains(layer))
                json.push_back(names[layer]);
        }
    }

    void Copy(void* to, const void* from, const CloneMap&) const override
    {
        *static_cast<LayerMask*>(to) = *static_cast<const LayerMask*>(from);
    }
};

} // namespace

int Layers::Id(std::string_view name)
{
    auto& names = Immortal<LayerNames>().names;
    if (const auto found = std::find(names.begin(), names.end(), name); found != names.end())
        return static_cast<int>(found - names.begin());
    if (names.size() == kMaxLayers)
        throw std::length_error("no layer is left for " + std::string{name});
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

const std::string& Layers::Name(int layer)
{
    return Immortal<LayerNames>().names.at(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask = None();
    for (const std::string_view name : names)
        mask.Add(Layers::Id(name));
    return mask;
}

const TypeInfo& CustomTypeOf(const LayerMask*)
{
    return Immortal<LayerMaskType>();
}

} // namespace lorimel
