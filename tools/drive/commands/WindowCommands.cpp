/*
 * Opens and closes windows and shows toasts, prizes, hints and message boxes by calling the game's
 * UI classes directly. Command words are turned into the types those classes take: ToIntent
 * guesses a type for each word, while the prize and the message box read fixed formats. Most
 * handlers then wait for the animation before the next command runs. Names that cannot be opened
 * or closed end in Failure.
 */
#include "drive/commands/Command.h"

#include "engine/core/Strings.h"
#include "gamedata/text/Localize.h"
#include "ui/dialogs/UIMsgBoxWithTextureController.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/RewardRow.h"
#include "ui/reward/UIPublicRewardController.h"
#include "ui/reward/UIPublicTextFlyController.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIRoot.h"

namespace lorimel::drive {
namespace {

/// Long enough for a window to finish popping in.
constexpr float kSettleSeconds = 0.8f;

/// A whole number, true or false, a reward string, "title|message|ok|cancel|picture|tag" for a dialog (from the
/// message on, each may be left out), or else a text.
std::any ToIntent(const std::string& word)
{
    // The order of the tests decides the type. "12" becomes an int and "true" a bool, so neither
    // can be passed as a text.
    if (const std::optional<int> number = ParseNumber<int>(word))
        return *number;
    if (word == "true" || word == "false")
        return word == "true";
    // An empty list is taken to mean that the word is no reward string, and the later tests go on.
    if (RewardList rewards = RewardRow::Parse(word); !rewards.empty())
        return rewards;
    if (std::vector<std::string> texts = Split(word, '|'); texts.size() > 1) {
        // Every index up to 5 is read below, so the list must have six entries. "Sorry|No
        // network", once it is not read as rewards, fills title and message, leaves the other
        // texts empty and gives the tag 0. Parts beyond the sixth are dropped.
        texts.resize(6);
        return CommonPanelData{.title = texts[0],
                               .message = texts[1],
                               .okBtnName = texts[2],
                               .cancelBtnName = texts[3],
                               .iconPath = texts[4],
                               .tag = ParseNumber<int>(texts[5]).value_or(0)};
    }
    // The any holds a std::string, and a receiver must ask for exactly that type.
    return word;
}

void OpenWindow(Driver& driver, const Arguments& arguments)
{
    IntentData intent;
    // Argument 0 is the window's name, so the intents start at 1 and keep the order in which they
    // were written.
    for (std::size_t index = 1; arguments.Has(index); ++index)
        intent.push_back(ToIntent(arguments.Text(index)));
    // The game opens a window of rewards with what it does afterwards, and some show nothing without it.
    if (!intent.empty() && intent.back().type() == typeid(RewardList))
        intent.push_back(RewardCallback{[](int) {}});
    if (!UIManager::Instance().OpenWindow(arguments.Text(0), intent))
        throw Failure("it is not registered, or lacks its template or its class");
    driver.Wait(kSettleSeconds);
}

void CloseWindow(Driver& driver, const Arguments& arguments)
{
    // Without a name an empty screen is no failure; a named window has to be open.
    if (!arguments.Has(0))
        UIManager::Instance().ClearAllWindows();
    else if (!UIManager::Instance().CloseWindow(arguments.Text(0)))
        throw Failure("it is not open");
    driver.Step(1);
}

void Toast(Driver& driver, const Arguments& arguments)
{
    ToastManager::Instance().ShowMessage(arguments.Rest(0));
    driver.Wait(kSettleSeconds);
}

void Prize(Driver& driver, const Arguments& arguments)
{
    UIPublicRewardController::Data prize{.viewType = RewardViewType{arguments.Integer(0)}};
    // Only the type and the amount of each parsed reward go into the prize.
    for (const AddGoodData& reward : RewardRow::Parse(arguments.Text(1)))
        prize.rewards.emplace_back(reward.type, reward.addValue);
    UIPublicRewardController::Show(std::move(prize), {});
    driver.Wait(kSettleSeconds);
}

void Hint(Driver& driver, const Arguments& arguments)
{
    UIPublicTextFlyController::Popup(Localize(arguments.Rest(0)));
    driver.Wait(kSettleSeconds / 2);
}

/// "title|message|ok|cancel", with keys translated as the game's callers do; a second word names a picture.
void MessageBox(Driver& driver, const Arguments& arguments)
{
    std::vector<std::string> texts = Split(arguments.Text(0), '|');
    // With only "Quit|Sure" given, the two button texts become empty strings, so that the indexes
    // 2 and 3 below stay in range.
    texts.resize(4);
    UIMsgBoxWithTextureController::PopupInfo box;
    box.title = Localize(texts[0]);
    box.content = Localize(texts[1]);
    box.txtOk = Localize(texts[2]);
    box.txtCancel = Localize(texts[3]);
    // This asks for the text as written, not its translation: leaving out the fourth part hides
    // the cancel button.
    box.showCancel = !texts[3].empty();
    if (arguments.Has(1)) {
        box.imgPath = arguments.Text(1);
        UIMsgBoxWithTextureController::Popup(box);
    } else {
        // Without a picture the same data goes to the plain message box.
        UIMsgBoxController::Popup(box);
    }
    driver.Wait(kSettleSeconds);
}

void Curtain(Driver&, const Arguments&)
{
    // No frames are run here, so the next command starts while the curtain is only beginning.
    UIRoot::Instance().ShowLoadingAni({});
}

} // namespace

std::vector<Command> WindowCommands()
{
    return {
        {"open-window NAME [INTENT...]",
         "opens a window directly, with numbers, texts, rewards (then a callback that does nothing) or "
         "title|message|ok|cancel|picture|tag",
         OpenWindow},
        {"close-window [NAME]", "closes it, or all windows", CloseWindow},
        {"prize GRADE REWARDS", "presents a reward string in the prize window of grade 0, 1 or 2", Prize},
        {"toast TEXT...", "shows a toast", Toast},
        {"hint TEXT...", "shows a line of text that floats up and fades", Hint},
        {"message-box TEXTS [PICTURE]", "shows the message box with title|message|ok|cancel, and a sprite if named",
         MessageBox},
        {"curtain", "starts the loading curtain", Curtain},
    };
}

} // namespace lorimel::drive
