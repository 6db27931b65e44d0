/*
 * Stamps the logo into the picture, encodes the result as JPEG, writes it to a file and hands that
 * file to the share sheet, all within one call. A failed write or an exception ends the call with
 * a log entry.
 */
#include "gamedata/pictures/ShareUtils.h"

#include "engine/core/Files.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/render/Texture.h"
#include "framework/systems/GamePauseManager.h"
#include "platform/ShareSheet.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

constexpr char kLogoPath[] = "UI/Basic/TextuerRes/UILogin/logo";
constexpr int kJpegQuality = 100;

/// Two names take turns, since the app that got the last picture may still be reading it.
std::filesystem::path NextFile()
{
    static int index = 1;
    // Yields 1 and stores 0, then yields 0 and stores 1: shared_img1.jpg, shared_img0.jpg, then
    // shared_img1.jpg again, so the third share overwrites the first.
    const std::string name = fmt::format("shared_img{}.jpg", std::exchange(index, 1 - index));
    return DataFolderEntries::PathOf(fmt::format("DownLoad/{}/Share", FilePathTools::kTargetName)) / name;
}

} // namespace

void ShareUtils::ShareImg(Texture& picture, const std::string& shareTitle, const std::string& shareContent,
                          const std::string& shareSubject)
{
    try {
        // Without a logo the picture is still shared, only unstamped. Sharing the same texture
        // twice blends the logo in twice.
        if (const AssetRef<Texture> logo = ResourcesManager::Instance().LoadResource<Texture>(kLogoPath))
            AddWatermark(picture, *logo, 0, 0);

        const std::vector<std::uint8_t> jpeg = picture.EncodeToJpeg(kJpegQuality);
        const std::filesystem::path file = NextFile();
        std::optional<FileFailure> failure = DataFolderEntries::MakeFoldersFor(file);
        if (!failure)
            failure = WriteWholeFile(file, std::string{jpeg.begin(), jpeg.end()});
        // Leaving here comes before the pause reason is registered, so none is left behind for a
        // sheet that never opens.
        if (failure) {
            DebugUtil::LogError("{} cannot be written: {}", failure->path.string(), failure->error.message());
            return;
        }
        DebugUtil::Log("file saved : {}", file.string());

        // Coming back from the other app must not set off an interstitial.
        GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::Share);
        ShareSheet::Show({.file = file, .title = shareTitle, .subject = shareSubject, .text = shareContent});
    } catch (const std::exception& error) {
        DebugUtil::LogError("{}", error.what());
    }
}

void ShareUtils::AddWatermark(Texture& background, const Texture& watermark, int offsetX, int offsetY)
{
    // For a background 1080 wide, a watermark 200 wide and an offset of 20, left is 860: columns
    // 860 to 1059 are covered and 20 stay free.
    const int left = background.Width() - watermark.Width() - offsetX;
    for (int y = 0; y < watermark.Height(); ++y) {
        for (int x = 0; x < watermark.Width(); ++x) {
            const Color mark = watermark.GetPixel(x, y);
            const Color behind = background.GetPixel(left + x, offsetY + y);
            // Alpha 0 keeps the background and alpha 1 replaces it; a mark of 1.0 over 0.2 at
            // alpha 0.5 gives 0.6.
            background.SetPixel(left + x, offsetY + y, behind + (mark - behind) * mark.a);
        }
    }
}

} // namespace lorimel
