/*
 * Keeps one table from window names to type and layer, built on first use and shared by all calls.
 * The fixed names go in first, then one entry for each PopName, whose layer LayerOf chooses. Add
 * can bring in further names later but cannot change an entry, and Find hands out copies, so the
 * table cannot be altered through its result.
 */
#include "ui/window/WindowRegistry.h"

#include "engine/core/Strings.h"
#include "gamedata/constants/ColorUINameConst.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UINameConst.h"

#include <map>

namespace lorimel {

namespace {

using Entries = std::map<std::string, WindowInfo, std::less<>>;

UIWindowLayer LayerOf(PopName pop)
{
    switch (pop) {
    case PopName::CommonDialogPanel:
    // A choice that nothing else may cover, whatever the start opens after it: a story, a guide, the room.
    case PopName::ProfileSelectPanel:
    case PopName::GameCommonReward:
    case PopName::GameTaskFloatNotice:
    case PopName::GameTaskReward:
        return UIWindowLayer::Tips;
    case PopName::GameStartPanel:
    case PopName::GameStartPanelDifficult:
    case PopName::GameBuyItemPanel: // The start panel opens it, and it must come in front.
    case PopName::GameShopPanel:
    case PopName::GameTask:
        return UIWindowLayer::ForeGround;
    // A PopName without a case of its own lands here, behind the ForeGround and Tips windows.
    default:
        return UIWindowLayer::Normal;
    }
}

Entries AllWindowMeta()
{
    Entries entries;
    // Indexing creates an entry with the defaults of WindowInfo, so the windows added here have
    // the type PopupTip. For a name that is added twice, the last layer holds.
    const auto add = [&](UIWindowLayer layer, std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            entries[name].windowLayer = layer;
    };

    using Name = UINameConst;
    using namespace ColorUINameConst;
    add(UIWindowLayer::Normal, {Name::UIDecorationMain,
                                Name::UIChapterSelect,
                                Name::UIChapterSelectColor,
                                Name::UILogin,
                                Name::UISpin,
                                Name::UIFreeDiamondsPopup,
                                Name::GameDownloadNoticePanel,
                                Name::UIPublicRewardNormal,
                                Name::UIPublicRewardBest,
                                Name::UIPublicRewardBetter,
                                Name::UIKittyFeeder,
                                Name::UIKittyRewardPopup,
                                Name::UIShop,
                                UIStartColorGamePopup,
                                UIColoringCanvas,
                                UIColorGameResult,
                                UIColorGameCoinClaim,
                                UIEnergyPopupFull,
                                UIEnergyPopupRefill,
                                UIGallery,
                                UIExitGamePopup});
    add(UIWindowLayer::ForeGround, {Name::UICurrencyGroup, Name::UIStory});
    add(UIWindowLayer::Guide, {Name::UIGuidePortrait, Name::UITransitionToBluePrint, Name::UIGuide, Name::UIGuideGotIt,
                               GameMainFingerGuide, UIColorTutorialGeneral});
    add(UIWindowLayer::Tips,
        {Name::UIInDeveloping, Name::UIGameSetting, Name::UIRateUs, Name::UIContactUs, Name::UIMsgBox,
         Name::UIMsgBoxWithTexture, Name::UIProfileSelect, Name::UIFinishedRoomSaveShare,
         Name::UIPromotionPackPublicRewardPanel, Name::UIPromotionPackMsg});
    add(UIWindowLayer::Effect, {Name::UICameraDebug, Name::UIAnimation, Name::UIPublicTextFly});
    add(UIWindowLayer::Waiting, {Name::UIWaiting});

    // Counts on the values of PopName running from 0 to PopWindowCount - 1. As this comes after
    // the lists above, LayerOf decides for a name that is in both.
    for (int value = 0; value < PopWindowBuilder::PopWindowCount; ++value)
        add(LayerOf(PopName{value}), {EnumName(PopName{value})});
    return entries;
}

Entries& TheEntries()
{
    // Built by whichever of Add, Find and Names is called first, so the fixed names are in place
    // before a module's own.
    static Entries entries = AllWindowMeta();
    return entries;
}

} // namespace

void WindowRegistry::Add(const std::string& name, WindowInfo info)
{
    // An existing entry is left as it is and returned, so the check below compares what is stored
    // with what is wanted. Adding a name with Tips twice passes; adding it with Tips and then with
    // Guide throws, and Tips stays.
    const WindowInfo& entry = TheEntries().try_emplace(name, info).first->second;
    if (entry.windowLayer != info.windowLayer || entry.windowType != info.windowType)
        throw std::logic_error("the window " + name + " is registered already, and differently");
}

std::optional<WindowInfo> WindowRegistry::Find(std::string_view name)
{
    // The map's transparent comparison lets a string_view be looked up without making a string of
    // it.
    const auto entry = TheEntries().find(name);
    return entry == TheEntries().end() ? std::nullopt : std::optional{entry->second};
}

std::vector<std::string> WindowRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, info] : TheEntries())
        names.push_back(name);
    return names;
}

std::string WindowRegistry::NameOf(const std::type_info& controller)
{
    // A class without "Controller" in its name keeps the whole name as its window's name.
    return ReplaceAll(PlainName(controller), "Controller", "");
}

} // namespace lorimel
