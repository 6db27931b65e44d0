#pragma once

#include "engine/core/Checked.h"
#include "ui/window/UIView.h"

namespace lorimel {

class BoundChildren;
struct TableGlobal_Task;

/// A card of the task list: one task, or a group whose steps are done in order.
class TaskItemIpml final : public UIView {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// `starTrans` is where the stars that pay for it come from.
    void SetData(const TableGlobal_Task& task, Handle<SceneObject> starTrans);

    /// Brings a group's marks and price up to date.
    void UpdateState();

    int TaskMainId() const;

    /// Whether that task is the card's own or one of its steps, and whether nothing is left of the card after it.
    bool Covers(int taskId) const;
    bool EndsWith(int taskId) const;

    void PlayAppear();

    /// Ticks the card off, and then destroys it.
    void PlayDone();

    void click();

    /// Another way to pay, which takes the stars at once and answers when they have landed.
    void ConsumeCoin(int coinCount);

    /// Called with the task that has been paid for, or with GameTaskController::kLackOfStars.
    std::function<void(int)> taskAction;

private:
    void OnCreate() override;

    int FinishedSteps() const;

    /// The card's task, or its first open step; empty when all are finished.
    Checked<const TableGlobal_Task> NextTask() const;

    /// Only shows the payment: the stars are taken once the task has been performed.
    Routine flyCompleteCoins(int count);
    Routine CoinFlyFinish(float duration);
    void LaunchStar(const std::vector<Vec3>& path) const;
    Handle<SceneObject> FloatCopyOf(std::string_view path) const;

    Checked<const TableGlobal_Task> task_;
    std::vector<int> taskSubIds_;
    Handle<SceneObject> starTrans_;
};

} // namespace lorimel
