#pragma once

#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

class Fingerprint;

/// Named values for a shader. Every material is one; a renderer may carry another, whose values win.
class MaterialPropertyBlock {
    LORIMEL_DESCRIBE(MaterialPropertyBlock, void, floats_, vectors_, colors_, textures_)

public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, AssetRef<Texture> texture);

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vec4{0}); }
    /// White when there is none.
    Color GetColor(std::string_view name) const;
    AssetRef<Texture> GetTexture(std::string_view name) const;

    /// A colour reads as a vector, and a number as a vector's first part.
    std::optional<Vec4> FindVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return FindVector(name) || textures_.contains(name); }
    void Clear() { *this = {}; }

    void AddTo(Fingerprint& fingerprint) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// A name holds one value, of whichever kind was set last.
    template <class T>
    void Set(ByName<T>& values, std::string_view name, T value);

    ByName<float> floats_;
    ByName<Vec4> vectors_;
    ByName<Color> colors_;
    ByName<AssetRef<Texture>> textures_;
};

} // namespace lorimel
