#pragma once

#include "engine/core/Checked.h"
#include "ui/scroll/UIListBase.h"

namespace lorimel {

/// A scroll view over any number of entries of type D, with live cells of class T only for those in sight.
///
///     list_.emplace(Child("Rooms"), "Viewport/Content/Cell", UIListLayout::Vertical);
///     list_->SetDatas(rooms);       // and list_->Update() in every frame
template <class T, class D>
class UIList final : public UIListBase {
public:
    UIList(const Handle<SceneObject>& scrollView, std::string_view itemPath, UIListLayout layout, std::any context = {})
        : UIListBase(scrollView, itemPath, layout, std::move(context))
    {
    }

    void SetDatas(std::vector<D> datas)
    {
        datas_ = std::move(datas);
        SetCount(static_cast<int>(datas_.size()));
    }

    void ClearDatas() { SetDatas({}); }

    /// For changes in place, which ApplyData then shows.
    std::span<D> Datas() { return datas_; }

    /// Empty while nothing is selected.
    Checked<const D> GetSelectedData() const
    {
        return Selection() >= 0 && Selection() < std::ssize(datas_) ? &datas_[Selection()] : nullptr;
    }

    /// Empty while the entry is out of sight.
    Checked<T> ItemAt(int index) const { return static_cast<T*>(FindItem(index)); }

private:
    std::unique_ptr<UIListItemBase> MakeItem() override { return std::make_unique<T>(); }
    void Bind(UIListItemBase& item, int index) override { static_cast<UIListItem<D>&>(item).ReUse(datas_.at(index)); }
    void DropData() override { datas_.clear(); }

    std::vector<D> datas_;
};

} // namespace lorimel
