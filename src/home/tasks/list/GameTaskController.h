#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;
class PublicTitleBar;
class Slider;
class TaskItemIpml;
struct TableGlobal_Task;

/// The task list, where stars are spent. Each opening also shows what has happened since the last: the task that was
/// done leaves, new ones arrive, the day's bar grows, and a complete day's gift opens.
class GameTaskController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// What a card answers in place of its task when the player cannot pay.
    static constexpr int kLackOfStars = -1;

    /// A card has been pressed. From then on the window takes no other press, and cannot be closed.
    static inline bool clickDoTask = false;

    bool OnBack() override;
    void CloseButtonClicked();
    void AddCollectItems();

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;
    void OnUpdate() override;

    void addNewTask(int taskId, bool anim);
    void ShowProgressText();
    void updateProgress();

    Routine ShowNews();
    void ShowCompletion(int taskId);
    Routine ShowNewTasks();
    Routine OpenGift();
    void OnClaimBtnClick();

    void doTask(int taskId);
    Routine Leave(std::function<void()> beforeClosing, std::function<void()> afterClosing = {});
    static void switchTask(const TableGlobal_Task& task);

    Handle<PublicTitleBar> currencyGroup_;
    Handle<Slider> slider_;
    std::vector<Handle<TaskItemIpml>> taskItemObjs_;

    /// Where the slider is heading.
    float progress_ = 0;
    bool isClose_ = false;
};

} // namespace lorimel
