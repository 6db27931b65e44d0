/*
 * Stores named values in four maps by type. The setters share `Set`, which drops a name from all
 * four before storing it, so a new type replaces the old one. Floats, vectors and colours can all
 * be read as four numbers, and `AddTo` hashes everything by name.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Fingerprint.h"

namespace lorimel {

template <class T>
void MaterialPropertyBlock::Set(ByName<T>& values, std::string_view name, T value)
{
    // Copied first, because the name may view a key that the erasing below frees.
    std::string key{name};
    floats_.erase(key);
    vectors_.erase(key);
    colors_.erase(key);
    textures_.erase(key);
    // `emplace` would keep an existing entry, so this relies on the erasing above.
    values.emplace(std::move(key), std::move(value));
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value)
{
    Set(floats_, name, value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, Vec4 value)
{
    Set(vectors_, name, value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, Color value)
{
    Set(colors_, name, value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, AssetRef<Texture> texture)
{
    Set(textures_, name, std::move(texture));
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const
{
    // An unknown name gives opaque white; a float of 0.5 gives (0.5, 0, 0, 0).
    return ToColor(FindVector(name).value_or(Vec4{1}));
}

AssetRef<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const
{
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

std::optional<Vec4> MaterialPropertyBlock::FindVector(std::string_view name) const
{
    if (const auto found = colors_.find(name); found != colors_.end())
        return ToVector(found->second);
    if (const auto found = floats_.find(name); found != floats_.end())
        return Vec4{found->second, 0, 0, 0};
    if (const auto found = vectors_.find(name); found != vectors_.end())
        return found->second;
    return std::nullopt;
}

void MaterialPropertyBlock::AddTo(Fingerprint& fingerprint) const
{
    const auto add = [&](const std::string& name, const auto& value) {
        // Hashes the characters, since a string object's own bytes can hold a pointer.
        fingerprint.AddAll(std::span(name));
        fingerprint.Add(value);
    };
    for (const auto& [name, value] : floats_)
        add(name, value);
    for (const auto& [name, value] : vectors_)
        add(name, value);
    for (const auto& [name, value] : colors_)
        add(name, value);
    // The revision stands for the pixels; revisions start at 1, so 0 can only mean no texture.
    for (const auto& [name, texture] : textures_)
        add(name, texture ? texture->Revision() : 0);
}

} // namespace lorimel
