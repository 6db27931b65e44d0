/*
 * Turns stored bytes into live assets, one decoder for each built-in kind, gathered in a table at
 * the end. Sprites and atlases load what they refer to through the source while they decode, so
 * loading an atlas loads its sprites and, through them, their textures. Textures put their pixels
 * off: loading settles only size and wrap, and the rows are unpacked when they are asked for.
 */
#include "engine/assets/BuiltInKinds.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/MeshFormat.h"
#include "engine/assets/PictureFormats.h"
#include "engine/assets/PixelCodec.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAtlas.h"

namespace lorimel {
namespace {

template <class T>
AssetRef<Asset> DecodeText(const AssetSource& source)
{
    // The asset gets its own copy of the text, since the view lasts only as long as its buffer.
    return MakeAsset<T>(std::string(source.bytes.view));
}

AssetRef<Asset> DecodeTemplate(const AssetSource& source)
{
    return MakeAsset<TemplateAsset>(TemplateBuilder::Build(ParseJson(source.bytes.view), source.context));
}

AssetRef<Asset> DecodeTexture(const AssetSource& source)
{
    // Given just the head, `Parse` would throw for want of the pixels' length. Given more, it also
    // finds at once whether the pixels are cut short.
    const StoredTexture stored = source.bytes.view.size() > StoredTexture::kHeadSize
                                     ? StoredTexture::Parse(source.bytes.view)
                                     : StoredTexture::ParseHead(source.bytes.view);
    // Captures the way to get the bytes and the size, not the view, which need not outlive this
    // call.
    const Texture::PixelSource decode = [later = source.later, width = stored.width, height = stored.height] {
        const SharedBytes bytes = later();
        const StoredTexture again = StoredTexture::Parse(bytes.view);
        // The texture was made with the first size, so rows of any other would not fit it.
        if (again.width != width || again.height != height)
            throw AssetError("the picture's size has changed since it was loaded");
        // The reader looks into the buffer without owning it, so `keep` holds that buffer for as
        // long as the rows may be asked for. The reader is shared because its own stream cannot be
        // copied, and a closure holding it directly could not be either.
        return [keep = bytes.owner, reader = std::make_shared<PixelCodec::RowReader>(again.pixels, width, height)](
                   std::span<Color32> rows) {
            reader->Read({reinterpret_cast<std::uint8_t*>(rows.data()), rows.size() * sizeof(Color32)});
        };
    };
    const AssetRef<Texture> texture = MakeAsset<Texture>(stored.width, stored.height, decode);
    texture->SetWrap(stored.repeats ? WrapMode::Repeat : WrapMode::Clamp);
    return texture;
}

AssetRef<Asset> DecodeSprite(const AssetSource& source)
{
    const StoredSprite stored = StoredSprite::Parse(source.bytes.view);
    const auto& [x, y, width, height, scale, pivot, border] = stored.geometry;
    const Rect rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                    static_cast<float>(height)};
    const AssetRef<Texture> texture = source.Load<Texture>(stored.texture);
    // The sprite is still made when its texture is null.
    if (texture)
        texture->AddSpriteScale(scale);
    // Scale is pixels per canvas unit, so multiplying turns the border into texture pixels: 10
    // units at scale 2 become 20 pixels.
    const AssetRef<Sprite> sprite =
        MakeAsset<Sprite>(texture, rect, Vec2{pivot[0], pivot[1]}, Sprite::kDefaultPixelsPerUnit * scale,
                          SpriteBorder{border[0] * scale, border[1] * scale, border[2] * scale, border[3] * scale});
    if (!stored.outline.empty()) {
        std::vector<Vec2> points;
        for (const auto& [across, up] : stored.outline)
            points.emplace_back(across, up);
        sprite->SetOutline(std::move(points), {stored.triangles.begin(), stored.triangles.end()});
    }
    return sprite;
}

AssetRef<Asset> DecodeAtlas(const AssetSource& source)
{
    const AssetRef<SpriteAtlas> atlas = MakeAsset<SpriteAtlas>();
    for (ByteReader reader(source.bytes.view); !reader.Rest().empty();) {
        const std::string_view path = reader.ReadText();
        // Sprites go in under the last part of their path: "UI/Icons/Coin" is added as "Coin".
        atlas->Add(std::string(AssetPath::Name(path)), source.Load<Sprite>(path));
    }
    return atlas;
}

AssetRef<Asset> DecodeMesh(const AssetSource& source)
{
    // Holding on to `later` would here keep the whole bundle in memory, so the mesh is made
    // without a way to parse itself again.
    if (!source.laterFromFile)
        return MakeAsset<Mesh>(ParseMesh(source.bytes.view));
    // Read again only where another of the device's contexts needs the mesh, once the first has its copy.
    return MakeAsset<Mesh>(ParseMesh(source.bytes.view), [later = source.later] { return ParseMesh(later().view); });
}

} // namespace

std::vector<AssetKind> BuiltInKinds()
{
    // Only textures give a head, because the other decoders here read all of their bytes at once.
    return {
        {kTextKind, &typeid(TextAsset), DecodeText<TextAsset>, true},
        {kTemplateKind, &typeid(TemplateAsset), DecodeTemplate, true},
        {kTextureKind, &typeid(Texture), DecodeTexture, false, StoredTexture::kHeadSize},
        {kSpriteKind, &typeid(Sprite), DecodeSprite},
        {kAtlasKind, &typeid(SpriteAtlas), DecodeAtlas},
        {kMeshKind, &typeid(Mesh), DecodeMesh},
        {kShaderKind, &typeid(Shader), DecodeText<Shader>},
        DocumentKind<Material>("material"),
    };
}

} // namespace lorimel
