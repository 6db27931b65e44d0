#pragma once

#include "ui/window/UIWindowController.h"

#include <any>
#include <memory>

namespace lorimel {

class BubbleLayer;
class PublicTitleBar;
class UIItemGroup;
struct TableGlobal_Task;
struct TableRoom_Node;

/// The home screen: the buttons and bars over the room. It turns a tap on furniture into the choice of its style, and
/// carries out the tasks that the task list starts. Other windows hide and show it by the event ShowUIDecorationMain.
class UIDecorationMainController final : public UIWindowController {
public:
    /// The states of its animator. The "Task" pair leaves the currency bar in sight.
    static constexpr char kAppear[] = "UIDecorationMain_appear";
    static constexpr char kDisappear[] = "UIDecorationMain_disappear";
    static constexpr char kTaskAppear[] = "UIDecorationMain_Task_appear";
    static constexpr char kTaskDisappear[] = "UIDecorationMain_Task_disappear";

    /// Set on the way back from a level, and consumed by the next opening.
    static inline bool FromMatchGame = false;

    UIDecorationMainController();
    ~UIDecorationMainController() override;

    /// Switches all bars and buttons on or off at once.
    void ShowRoomInfo(bool show, bool ignoreCurrency = false);

    /// Each button shows only once the player has come far enough.
    void SetKittyVisible(bool show);
    void TryShowSpinButton(bool show);

    /// Leads into the room after the current one. False when there is none, or it cannot be had.
    void openNextRoom(std::function<void(bool)> callback);

    /// For a button of the home screen: unless taps are locked, it locks them, slides the screen away and runs
    /// `action`. Whatever that opens brings the screen back with PopWindow::ReturnToHomeScreen.
    void LeaveFor(std::function<void()> action);

    /// The column, with room for four buttons of 104 units, in which the live events' entries stand.
    Handle<SceneObject> EntryColumn() const { return Child("EntryColumn"); }

    /// What guides point at.
    Handle<SceneObject> GameTaskRectTrans() const { return Child("Bottom/MsgUI/BtnRoomList"); }
    Handle<SceneObject> MatchGameTrans() const { return Child("Bottom/MsgUI/BtnNextGoToLevel"); }
    Handle<SceneObject> KittyButton() const { return Child("SideColumn/ButtonKittyFeeder"); }
    Handle<SceneObject> GalleryButton() const { return Child("TitleBar/BtnGallery"); }

    BubbleLayer& Bubbles() const { return *bubbles_; }

    /// Cancels a choice of style. Otherwise the key is left to whoever offers to quit.
    bool OnBack() override;

    Handle<PublicTitleBar> currencyGroup;

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void OnReloadWindow() override;
    void OnCloseWindow(bool destroy) override;
    void OnUpdate() override;

    void BindButtons();
    bool IsLocked() const;
    bool IsSlidAway() const;
    void ShowUIDecorationMain(const std::any& args);
    void playAnim(const std::string& name, std::function<void()> action = {});

    void OnButtonGoToTinyGame();
    void OnButtonGameTask();
    void OnButtonShowMap();
    void OnButtonWatch();
    void ShowCat();
    void ShowSpin();

    void OnRoomTapped(Vec2 screenPosition);
    void ShowNodeItems(const TableRoom_Node& node);
    void PlaceStrip(int nodeId);
    void OnSelectionEnded(bool confirmed);

    void TaskCallBack(const TableGlobal_Task& task);
    void TaskCountChanged(int taskId);
    void tryShowGameTaskGuide();
    Routine PlaceDefaultItem(int taskId, int nodeId);
    Routine CleanRoom(int taskId);
    Routine tryOpenRoom(std::function<void(bool)> callback);

    std::unique_ptr<UIItemGroup> uiItemsSelection_;
    std::unique_ptr<BubbleLayer> bubbles_;
};

} // namespace lorimel
