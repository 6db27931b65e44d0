/// Where the downloadable art of rooms and chapters lives. The folders are patterns in the string settings.
///
/// The "AB" forms give a folder, which is also a bundle to download; the others give a resource inside it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lorimel {

namespace PathManager {

inline constexpr char targetName[] = "android";
/// Searched in this order for a window's template.
inline constexpr std::array uiTemplatePathUnderExport{"UI/Basic/UIPrefabs", "UI/Match3Submodule/Export/UI/PopupTip",
                                                      "UI/Match3Submodule/Export/UI/Item"};
inline constexpr char jsonConfigPath[] = "configs";
inline constexpr char FontConfigPath[] = "configs";

// Decoration bundles that are fetched one by one, and the lists of their paths.
inline constexpr char dynSubPath[] = "DynRes";
inline constexpr char dynPathFile[] = "pathfile.json";
inline constexpr char staticPathFile[] = "pathfileother.json";
inline constexpr char DummyMaterialBundleName[] = "dummyMaterial";

// Pictures in the folder "common_reward_pic_path".
inline constexpr char faceBookRewardImg[] = "FacebookRewardImg";
inline constexpr char likeUsRewardImg[] = "LikeUsRewardImg";

/// The name alone when it is absolute or the folder is empty.
std::string Join(std::string_view folder, std::string_view name);

std::string GetRoom3DResAB(int roomId);
std::string GetItem2DResAB(int roomId);
std::string GetItem3DResAB(int roomId);
std::string GetRoomAnimationResAB(int roomId);
std::string GetChapter2DResAB(int chapterId);
std::string GetChapterTemplateResAB(int chapterId);

std::string GetRoom3DRes(int roomId, std::string_view resName);
std::string GetItem2DRes(int roomId, std::string_view resName);
std::string GetItem3DRes(int roomId, std::string_view resName);
std::string GetRoomAnimationRes(int roomId, std::string_view resName);

} // namespace PathManager

} // namespace lorimel
