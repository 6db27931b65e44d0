#pragma once

#include "ui/scroll/UIListItem.h"

#include <map>
#include <memory>

namespace lorimel {

class ScrollView;

enum class UIListLayout { Vertical, Horizontal, Grid };

/// All of UIList that does not depend on its data.
///
/// Each entry has a slot, an empty rectangle that the content's layout places. Only the slots in and next to the
/// viewport hold a cell; the others give theirs back to a pool.
class UIListBase : public UISceneObjectWrapper {
public:
    /// The owner calls this in every frame.
    void Update();

    /// Binds the cells anew, after entries were changed in place.
    void ApplyData();

    /// Brings the entry's row or column to the start of the view.
    void ScrollTo(int index);

    /// An index outside the data selects nothing.
    void Select(int index);

    /// Destroys the slots and the cells.
    void Dispose();

    Handle<ScrollView> GetScrollView() const;
    const std::vector<Handle<SceneObject>>& Slots() const { return slots_; }

    /// Along the scrolling axis.
    float CellSize() const { return cellSize_; }

protected:
    /// The cell's model at `itemPath` lies in the content, which has the layout group that suits `layout`.
    UIListBase(const Handle<SceneObject>& scrollView, std::string_view itemPath, UIListLayout layout, std::any context);

    void SetCount(int count);

    /// Null while the entry has no cell.
    UIListItemBase* FindItem(int index) const;
    int Selection() const { return selection_; }

    virtual std::unique_ptr<UIListItemBase> MakeItem() = 0;
    virtual void Bind(UIListItemBase& item, int index) = 0;
    virtual void DropData() = 0;

private:
    using Items = std::map<int, std::unique_ptr<UIListItemBase>>;

    void Build(std::string_view itemPath);
    void MakeSlotTemplate();
    void MeasureLayout();
    void Fill(int index);
    Items::iterator ReturnToPool(Items::iterator shown);
    void ReturnAllToPool();
    void ReportDistances(float scrolled);

    UIListLayout layout_;
    std::any context_;
    Handle<SceneObject> itemTemplate_;
    Handle<SceneObject> slotTemplate_;
    Handle<SceneObject> content_;

    float cellSize_ = 0;
    float spacing_ = 0;
    float padding_ = 0;
    int groupCount_ = 1;
    /// Whether the template held all that the list needs.
    bool built_ = false;

    int count_ = 0;
    int selection_ = -1;
    std::vector<Handle<SceneObject>> slots_;
    Items shown_;
    std::vector<std::unique_ptr<UIListItemBase>> pool_;
};

} // namespace lorimel
