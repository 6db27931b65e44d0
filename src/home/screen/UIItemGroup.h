#pragma once

#include "gamedata/tables/StoryTables.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

#include <memory>
#include <optional>

namespace lorimel {

class BoundChildren;
class UISelectableItem;
struct TableRoom_Node;

/// The strip on which the player chooses among a node's styles. Tapping one shows it in the room at once; only
/// confirming saves it. Its owner shows it, calls SetData, and hides it again when it reports an end.
class UIItemGroup final : public UISceneObjectWrapper {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    enum class Event { SelectionConfirm, SelectionCancel };
    static constexpr int kSlots = 3;

    UIItemGroup(const Handle<SceneObject>& view, std::function<void(Event)> onEvent);
    ~UIItemGroup() override;

    /// -1 before the first node.
    int CurrentNodeId() const;
    void SetData(const TableRoom_Node& nodeCfg);

    /// Only marks the slot.
    void SetUISelect(int index);
    void SelectItem(int index);

    void OnSelectionConfirm();
    void OnSelectionCancel();

    /// The very first choice cannot be cancelled.
    bool CanCancel() const;

    /// The task that confirming its node finishes. A cancel leaves it here.
    std::optional<TableGlobal_Task> task;

private:
    static constexpr int kNoChoice = -1;

    void FinishTaskLater();

    std::vector<std::unique_ptr<UISelectableItem>> uiItems_;
    std::function<void(Event)> onEvent_;
    Handle<Button> btnCancel_;
    Checked<const TableRoom_Node> nodeCfg_;
    int currentSelectIndex_ = kNoChoice;
    int itemChangeTime_ = 0;
};

} // namespace lorimel
