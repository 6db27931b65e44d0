/*
 * Gives window names as compile-time texts, so that callers share one spelling. A name does more
 * than identify: it is the key for the registry and for open windows, it leads to the template,
 * and with "Controller" added it names the class to create. Changing a text therefore means
 * changing all of these together.
 */
#pragma once

namespace lorimel {

/// The names under which windows are registered, besides the pop-up names.
struct UINameConst {
    // For example, this one is created with the class "UIDecorationMainController".
    static constexpr char UIDecorationMain[] = "UIDecorationMain";
    static constexpr char UIChapterSelect[] = "UIChapterSelect";
    // Open windows are matched by their whole name, so this one is never taken for
    // "UIChapterSelect", although it begins with the same text.
    static constexpr char UIChapterSelectColor[] = "UIChapterSelectColor";
    static constexpr char UILogin[] = "UILogin";
    static constexpr char UIInDeveloping[] = "UIInDeveloping";
    static constexpr char UIGameSetting[] = "UIGameSetting";
    static constexpr char UIWaiting[] = "UIWaiting";
    static constexpr char UISpin[] = "UISpin";
    static constexpr char UIRateUs[] = "UIRateUs";
    static constexpr char UIContactUs[] = "UIContactUs";
    static constexpr char UIMsgBox[] = "UIMsgBox";
    // Likewise separate from "UIMsgBox": both can be open at once, each with its own template and
    // class.
    static constexpr char UIMsgBoxWithTexture[] = "UIMsgBoxWithTexture";
    static constexpr char UIFreeDiamondsPopup[] = "UIFreeDiamondsPopup";
    static constexpr char UICurrencyGroup[] = "UICurrencyGroup";
    static constexpr char UIStory[] = "UIStory";
    static constexpr char UIGuidePortrait[] = "UIGuidePortrait";
    static constexpr char UITransitionToBluePrint[] = "UITransitionToBluePrint";
    static constexpr char UIProfileSelect[] = "UIProfileSelect";
    static constexpr char UIFinishedRoomSaveShare[] = "UIFinishedRoomSaveShare";
    // The one name here without the "UI" prefix; neither the manager nor the root asks for that
    // prefix.
    static constexpr char GameDownloadNoticePanel[] = "GameDownloadNoticePanel";
    static constexpr char UIPublicRewardNormal[] = "UIPublicRewardNormal";
    static constexpr char UIPublicRewardBest[] = "UIPublicRewardBest";
    static constexpr char UIPublicRewardBetter[] = "UIPublicRewardBetter";
    static constexpr char UIKittyFeeder[] = "UIKittyFeeder";
    static constexpr char UIKittyRewardPopup[] = "UIKittyRewardPopup";
    static constexpr char UICameraDebug[] = "UICameraDebug";
    static constexpr char UIPromotionPackPublicRewardPanel[] = "UIPromotionPackPublicRewardPanel";
    static constexpr char UIGuide[] = "UIGuide";
    static constexpr char UIPromotionPackMsg[] = "UIPromotionPackMsg";
    static constexpr char UIAnimation[] = "UIAnimation";
    static constexpr char UIPublicTextFly[] = "UIPublicTextFly";
    static constexpr char UIShop[] = "UIShop";
    static constexpr char UIGuideGotIt[] = "UIGuideGotIt";
};

} // namespace lorimel
