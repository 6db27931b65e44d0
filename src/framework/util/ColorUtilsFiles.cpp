/*
 * Writes textures out as PNG files, loads pictures from disk into UI images, and reads or deletes
 * files. Saving goes through DuplicateTexture for the PNG bytes and then through AssetUtil;
 * loading goes through ReadByte and a decoding step. A missing or undecodable picture file throws,
 * whereas the two readers of bundled assets answer with an empty optional.
 */
#include "framework/util/ColorUtils.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/assets/AssetUtil.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace fs = std::filesystem;

namespace {

void SavePng(const Texture& texture, const fs::path& file)
{
    const std::vector<std::uint8_t> png = ColorUtils::DuplicateTexture(texture);
    AssetUtil::SaveBytesToPersistent(file, std::string{png.begin(), png.end()});
}

// Throws in two cases: ReadByte when the file cannot be read, and the check below when its bytes
// do not decode.
AssetRef<Texture> LoadPicture(const fs::path& file)
{
    const std::string bytes = ColorUtils::ReadByte(file);
    AssetRef<Texture> texture = Texture::FromImage(std::vector<std::uint8_t>{bytes.begin(), bytes.end()});
    if (!texture)
        throw std::runtime_error(file.string() + " is not a picture");
    return texture;
}

// Keeps a missing asset (no value) apart from an asset whose text is empty (an empty string).
std::optional<std::string> BytesOf(const AssetRef<TextAsset>& asset)
{
    return asset ? std::optional<std::string>{asset->Text()} : std::nullopt;
}

} // namespace

// The result is true whenever the call returns, so it carries no news of a failed write.
bool ColorUtils::SaveRenderTextureToPNG(const RenderTexture& target, const Path& folder, const std::string& pngName)
{
    SavePng(target, folder / (pngName + ".png"));
    return true;
}

bool ColorUtils::SaveTextureToPNG(const Texture& input, const AssetRef<Shader>& outputShader, const Path& folder,
                                  const std::string& pngName)
{
    const Material material{outputShader};
    // Same size as the input, so the shader changes colours without resampling. The target is
    // local and has to be saved before this function returns.
    RenderTexture target{input.Width(), input.Height()};
    Graphics::RequireDevice();
    Graphics::Blit(input, target, &material);
    return SaveRenderTextureToPNG(target, folder, pngName);
}

// The name is used as given; unlike the two functions above, this one adds no ".png".
void ColorUtils::SaveTexture2DToPNG(const Texture& texture, const std::string& fileName)
{
    SavePng(texture, FilePathTools::PersistentFolderPathPlatform() + "/" + fileName);
}

// Gives PNG bytes, not a texture. The pixels of a render target have to be read back from the
// graphics device before they can be encoded.
std::vector<std::uint8_t> ColorUtils::DuplicateTexture(const Texture& source)
{
    return source.IsRenderTarget() ? Graphics::ReadPixels(source)->EncodeToPng() : source.EncodeToPng();
}

void ColorUtils::SetRawImageTexture2D(const Path& imagePath, RawImage& image)
{
    image.SetTexture(LoadPicture(imagePath));
}

void ColorUtils::SetImageTexture2D(const Path& imagePath, Image& image)
{
    const AssetRef<Texture> texture = LoadPicture(imagePath);
    image.SetSprite(MakeAsset<Sprite>(texture, Rect::FromCorners({0, 0}, texture->Size()), Vec2{0, 0}));
}

// Deletes files at any depth but keeps the folders: with a/x and a/b/y, the folders a and a/b
// remain. False means that the path is no folder.
bool ColorUtils::DeleteAllFile(const Path& fullPath)
{
    if (!fs::is_directory(fullPath))
        return false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{fullPath}) {
        if (!entry.is_directory())
            fs::remove(entry);
    }
    return true;
}

std::string ColorUtils::ReadByte(const Path& path)
{
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.string());
    // The move is spelled out because `*bytes` is not itself a local variable, and a plain return
    // would copy the whole file.
    return std::move(*bytes);
}

std::optional<std::string> ColorUtils::ReadBytesFromExportFolder(const std::string& path)
{
    return BytesOf(ResourcesManager::Instance().LoadResource<TextAsset>(path));
}

std::optional<std::string> ColorUtils::ReadBytesFromResourcesFolder(const std::string& path)
{
    return BytesOf(Resources::Load<TextAsset>(path));
}

} // namespace lorimel
