/// Names under which windows are registered with the window manager.
#pragma once

namespace lorimel {

namespace ColorUINameConst {
inline constexpr char UIStartColorGamePopup[] = "UIStartColorGamePopup";
// The string is what counts as the window's name, here "GameStartPanel", so a search for the
// constant's own name will not find where that text is used.
inline constexpr char UIStartMatchGamePopup[] = "GameStartPanel";
// Here too the two differ: code that passes `GamePanel` asks for "ColorGamePrefab". Renaming the
// constant is harmless, but changing the string changes the window asked for.
inline constexpr char GamePanel[] = "ColorGamePrefab";
inline constexpr char UIColorGameCoinClaim[] = "UIColorGameCoinClaim";
inline constexpr char UIColoringCanvas[] = "UIColoringCanvas";
inline constexpr char UIColorGameResult[] = "UIColorGameResult";
inline constexpr char UIEnergyPopupFull[] = "UIEnergyPopupFull";
inline constexpr char UIEnergyPopupRefill[] = "UIEnergyPopupRefill";
inline constexpr char GameMainFingerGuide[] = "GameMainFingerGuide";
inline constexpr char UIGallery[] = "UIGallery";
inline constexpr char UIGalleryItem[] = "UIGalleryItem";
inline constexpr char UIExitGamePopup[] = "UIExitGamePopup";
inline constexpr char UIColorTutorialGeneral[] = "UIColorTutorialGeneral";
} // namespace ColorUINameConst

} // namespace lorimel
