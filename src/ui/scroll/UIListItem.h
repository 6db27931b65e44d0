#pragma once

#include "ui/wrappers/UISceneObjectWrapper.h"

#include <any>
#include <optional>

namespace lorimel {

/// What a list knows of a cell, whatever its data.
class UIListItemBase {
public:
    virtual ~UIListItemBase() = default;

    const Handle<SceneObject>& GetSceneObject() const { return view_->GetSceneObject(); }
    UISceneObjectWrapper& View() { return *view_; }
    void SetScale(float scale) { view_->SetScale(scale); }

    /// What the list was made with.
    const std::any& Context() const { return context_; }

    /// Of the entry that it shows.
    int Index() const { return index_; }

protected:
    /// Once, when the cell's object has been made: the place to bind children.
    virtual void InitUI(UISceneObjectWrapper& go) = 0;

    /// Whenever the cell goes back to the pool, and once more when the list is disposed of.
    virtual void OnDispose() {}
    virtual void OnSelected(bool selected) {}

    /// In every frame: 1 where the view begins, and less with the distance from there.
    virtual void OnDistancePercentFromViewCenter(float percent) {}

private:
    friend class UIListBase;

    std::optional<UISceneObjectWrapper> view_;
    std::any context_;
    int index_ = 0;
};

/// A cell of a UIList. It shows one entry after another as the list scrolls.
template <class D>
class UIListItem : public UIListItemBase {
public:
    void ReUse(const D& data) { OnBindData(data); }

protected:
    virtual void OnBindData(const D& data) = 0;
};

} // namespace lorimel
