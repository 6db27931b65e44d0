#pragma once

#include "engine/core/Color.h"
#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace lorimel {

class Animator;
class Image;
class LabelBase;
class RawImage;
class RectTransform;
class RenderTexture;
class ScrollView;
class Shader;
class Slider;
class Texture;
enum class GoodId;

/// The family's toolbox: free-form texts in the save, small animations, layout, pictures in files, and text.
class ColorUtils {
public:
    using Callback = std::function<void()>;
    using Path = std::filesystem::path;

    /// Any feature may keep a text in the save under a key of its own. A key never stored gives an empty text.
    static void SetColorExtensionData(const std::string& key, std::string value);
    static std::string GetColorExtensionData(const std::string& key);

    /// Goods that are open before their level. `itemType` lists their ids, with commas.
    static bool IsWordGoodPreUnlock(GoodId goodType);
    static void AddPreUnlockWordGood(const std::string& itemType);

    /// The player's tier by what they have ever paid: 0, 5, 10 or 20.
    static int GetPaymentCap();

    /// These know no time zone. A time before the epoch gives 0.
    static DateTime UnixEpoch() { return DateTime{DateTime::kUnixEpochTicks}; }
    static DateTime UnixMsToDateTime(std::int64_t unixMs);
    static std::int64_t DateTimeToUnixMs(DateTime dateTime);

    /// Milliseconds since the epoch.
    static std::int64_t GetTimeStamp();

    /// From "[3,7]". Throws unless there are two numbers.
    static void GetStartAndEndValue(std::string valueStr, int& start, int& end);
    static int GetSubLevelFromLevelId(int levelId) { return levelId % 10; }
    static bool IsEmail(std::string_view email);
    static std::string FirstCharToUpper(std::string_view text);

    /// Puts `value` wherever the text has "%s", "%S" or "{0}".
    static std::string GetFormatString(std::string_view text, std::string_view value);

    /// "#RRGGBB". A text that is no colour gives all zeros.
    static std::string ColorToHex(Color color);
    static Color HexToColor(std::string_view hex);

    static int RandomPickFromArray(const std::vector<int>& numbers);

    /// Keys that `first` has already keep their values.
    template <class Map>
    static void Merge(Map& first, const Map& second)
    {
        for (const auto& [key, value] : second) {
            if (!first.contains(key))
                first[key] = value;
        }
    }

    /// One second when there is no such clip.
    static float GetAnimTime(const Handle<Animator>& animator, std::string_view playAnimName);

    /// A delay that ends with its object. The timer is a tween to scale one.
    static void TransformDelayWork(const Handle<SceneObject>& transform, float delayTime, Callback action);
    static Routine DelayWork(float delayTime, Callback action);

    /// Plays one state, and after its clip another and the action, where given.
    static Routine PlayAnimation(Handle<Animator> animator, std::string playAnimName, std::string endAnimName,
                                 Callback action);

    static void TweenOpen(const Handle<SceneObject>& target);
    static void TweenClose(const Handle<SceneObject>& target, Callback callback);
    static void TweenBuyBoost(const Handle<SceneObject>& target);
    static Routine Shake(Handle<SceneObject> root);
    static Routine HorizonalMove(Handle<SceneObject> root);
    static Routine Scale(Handle<SceneObject> root, Callback callback);

    /// These count in thirty steps a second, and end on exactly `to`.
    static Routine DoProgressJump(Handle<Slider> slider, float from, float to, float time, Callback callback);
    static Routine DoNumberJump(Handle<LabelBase> text, std::string prefix, std::string suffix, float from, float to,
                                float time, Callback callback);
    static Routine DoNumberJump(Handle<LabelBase> text, int from, int to, float time, std::string suffix);

    /// At the parent's origin, unturned and unscaled. Nothing happens unless both exist.
    static void AddChild(const Handle<SceneObject>& parent, const Handle<SceneObject>& obj);
    static void SetVisible(const Handle<SceneObject>& obj, bool visible);
    static void DestroyAllChildren(const Handle<SceneObject>& root);

    /// Into the space of `parent`, through the UI camera.
    static Vec2 ScreenToCanvasPos(const RectTransform& parent, Vec2 screenPos);
    static Vec2 WorldToCanvasPos(const RectTransform& parent, Vec3 world);

    /// Scrolls a point of `target` to the middle of the view: its left edge for alignment 0, its right edge for 1.
    static void HorizontallyAlign(ScrollView& scrollRect, const RectTransform& target, float alignment);
    static float CalculateHorizontalNormalizedPosition(const ScrollView& scrollRect, const RectTransform& target,
                                                       float alignment);

    static Rect GetTransformSize(SceneObject& node);
    static void SetTransformWidth(SceneObject& node, float width);
    static void SetTransformHeight(SceneObject& node, float height);
    static void FitIphoneXTransform(const Handle<SceneObject>& transform);

    /// No wider than 3:2.
    static bool IsWideScreenDevice();
    static bool IsFullScreenIOS() { return false; }
    static bool IsInColorGame() { return false; }
    static bool IsInDeco() { return false; }

    /// To FOLDER/NAME.png. Like all that write or read a file here, they throw when that fails.
    static bool SaveRenderTextureToPNG(const RenderTexture& target, const Path& folder, const std::string& pngName);
    static bool SaveTextureToPNG(const Texture& input, const AssetRef<Shader>& outputShader, const Path& folder,
                                 const std::string& pngName);

    /// Into the download folder.
    static void SaveTexture2DToPNG(const Texture& texture, const std::string& fileName);

    /// Any texture's picture, as the bytes of a PNG file.
    static std::vector<std::uint8_t> DuplicateTexture(const Texture& source);

    static void SetRawImageTexture2D(const Path& imagePath, RawImage& image);
    static void SetImageTexture2D(const Path& imagePath, Image& image);

    /// Leaves the folders of the tree standing. False when there is no such tree.
    static bool DeleteAllFile(const Path& fullPath);
    static std::string ReadByte(const Path& path);

    /// The bytes of a text asset from the bundles, or from among those packaged with the game.
    static std::optional<std::string> ReadBytesFromExportFolder(const std::string& path);
    static std::optional<std::string> ReadBytesFromResourcesFolder(const std::string& path);
};

} // namespace lorimel
