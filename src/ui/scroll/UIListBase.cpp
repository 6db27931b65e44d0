/*
 * Spreads a small set of cells over one empty slot per entry, so that a long list needs few live
 * cells. The constructor prepares the templates and the measures, SetCount matches the slots to
 * the data, and Update returns the cells that scrolled away and fills the slots that came near. An
 * entry's index is also its place in slots_ and its key in shown_. A cell is owned by either
 * shown_ or pool_, and passes between them in Fill and ReturnToPool.
 */
#include "ui/scroll/UIListBase.h"

#include "engine/core/Log.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/ScrollView.h"

namespace lorimel {

// Makes no cell yet: while a base constructor runs, MakeItem and Bind would not reach the derived
// class.
UIListBase::UIListBase(const Handle<SceneObject>& scrollView, std::string_view itemPath, UIListLayout layout,
                       std::any context)
    : UISceneObjectWrapper(scrollView), layout_(layout), context_(std::move(context))
{
    // A broken template costs the list alone: it keeps what it has, shows nothing, and the window goes on.
    try {
        Build(itemPath);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void UIListBase::Build(std::string_view itemPath)
{
    itemTemplate_ = GetItem(itemPath);
    content_ = itemTemplate_->Parent();
    MakeSlotTemplate();
    itemTemplate_->SetActive(false);
    MeasureLayout();
    // Set last, so that a throw in any step above leaves it false. SetCount then does nothing, and
    // Update stops at a count of zero.
    built_ = true;
}

Handle<ScrollView> UIListBase::GetScrollView() const
{
    return GetItem<ScrollView>();
}

void UIListBase::MakeSlotTemplate()
{
    slotTemplate_ = SceneObject::Create("Slot", content_);
    slotTemplate_->SetActive(false);

    const RectTransform& model = RectTransform::Of(*itemTemplate_);
    RectTransform& slot = RectTransform::Of(*slotTemplate_);
    slot.SetPivot(model.Pivot());
    slot.SetAnchors(model.AnchorMin(), model.AnchorMax());
    slot.SetSize(model.Size());

    // It is the slot that the content lays out, so the wishes move there.
    if (const Handle<LayoutElement> wishes = itemTemplate_->GetComponent<LayoutElement>()) {
        LayoutElement& moved = *slotTemplate_->AddComponent<LayoutElement>();
        moved.ignoreLayout = wishes->ignoreLayout;
        for (const auto wish : {&LayoutElement::minWidth, &LayoutElement::minHeight, &LayoutElement::preferredWidth,
                                &LayoutElement::preferredHeight, &LayoutElement::maxWidth,
                                &LayoutElement::flexibleWidth, &LayoutElement::flexibleHeight})
            moved.*wish = (*wishes).*wish;
        Destroy(wishes);
    }
}

void UIListBase::MeasureLayout()
{
    const Insets& padding = GetItem<LayoutGroup>(content_)->Padding();
    padding_ = layout_ == UIListLayout::Horizontal ? padding.left : padding.top;
    if (layout_ != UIListLayout::Grid) {
        const Vec2 size = RectTransform::Of(*itemTemplate_).Size();
        cellSize_ = layout_ == UIListLayout::Horizontal ? size.x : size.y;
        spacing_ = GetItem<LinearLayout>(content_)->Spacing();
        return;
    }

    GridLayout& grid = *GetItem<GridLayout>(content_);
    cellSize_ = grid.CellSize().y;
    spacing_ = grid.Spacing().y;
    if (grid.Columns() <= 0) {
        // A row of n cells has n - 1 gaps, hence the one spacing added to the room. With a width
        // of 640, 20 of padding, cells of 100 and gaps of 10, 630 / 110 gives 5 columns.
        const float room = RectTransform::Of(*content_->Parent()).Width() - padding.Total().x + grid.Spacing().x;
        grid.SetColumns(std::max(1, static_cast<int>(room / (grid.Spacing().x + grid.CellSize().x))));
    }
    groupCount_ = grid.Columns();
}

void UIListBase::SetCount(int count)
{
    if (!built_)
        return;
    // The cells go back first, since they were bound to the former data; the next Update binds
    // them anew. No slot is removed here, and the surplus ones are only switched off.
    ReturnAllToPool();
    count_ = count;
    while (std::ssize(slots_) < count)
        slots_.push_back(Instantiate(slotTemplate_, content_));
    for (int index = 0; index < std::ssize(slots_); ++index)
        slots_[index]->SetActive(index < count);
}

void UIListBase::Update()
{
    if (count_ == 0)
        return;

    const bool sideways = layout_ == UIListLayout::Horizontal;
    const Vec2 position = RectTransform::Of(*content_).AnchoredPosition();
    const float scrolled = sideways ? std::abs(position.x) : position.y;
    const float view = RectTransform::Of(*content_->Parent()).Size()[sideways ? 0 : 1];
    const auto firstOfRowAt = [&](float offset) {
        return static_cast<int>(std::floor((offset - padding_) / (cellSize_ + spacing_))) * groupCount_;
    };
    // With cells of 90, a spacing of 10, a padding of 20 and one column, a scroll of 250 in a view
    // of 400 gives rows 2 and 6, widened to 1 and 7. In a grid both are the first entries of their
    // rows, so the range takes in the whole last visible row and one entry beyond.
    const int first = firstOfRowAt(scrolled) - groupCount_;
    const int last = firstOfRowAt(scrolled + view) + groupCount_;

    // A cell is kept a row longer than it is needed, so that it does not come and go at the edge.
    for (auto item = shown_.begin(); item != shown_.end();) {
        const bool kept = item->first >= first - groupCount_ && item->first <= last + groupCount_;
        item = kept ? std::next(item) : ReturnToPool(item);
    }
    for (int index = std::max(first, 0); index <= std::min(last, count_ - 1); ++index) {
        if (!shown_.contains(index))
            Fill(index);
    }
    ReportDistances(scrolled);
}

void UIListBase::ReportDistances(float scrolled)
{
    // At a width of 500, a slot 250 away from the scroll position reports 0.75. Beyond the reach
    // the value is negative.
    const float reach = 2 * RectTransform::Of(*GetSceneObject()).Width();
    for (const auto& [index, item] : shown_) {
        const Vec3 slot = slots_[index]->LocalPosition();
        const float along = layout_ == UIListLayout::Horizontal ? slot.x : -slot.y;
        item->OnDistancePercentFromViewCenter(1 - std::abs(along - scrolled) / reach);
    }
}

void UIListBase::Fill(int index)
{
    if (pool_.empty()) {
        UIListItemBase& made = *pool_.emplace_back(MakeItem());
        made.view_.emplace(Instantiate(itemTemplate_, slots_[index]));
        // Set before InitUI, so that the cell can already read its context there.
        made.context_ = context_;
        made.view_->SetActive(true);
        made.InitUI(*made.view_);
    }
    // The index must not be shown yet, or this assignment would destroy the cell that it holds.
    UIListItemBase& item = *(shown_[index] = std::move(pool_.back()));
    pool_.pop_back();

    item.view_->SetParent(slots_[index], false);
    RectTransform::Of(*item.GetSceneObject()).FillParent();
    item.view_->SetActive(true);
    // The index and the selection come before Bind, so that the cell can use Index() while it
    // binds.
    item.index_ = index;
    item.OnSelected(index == selection_);
    Bind(item, index);
}

UIListBase::Items::iterator UIListBase::ReturnToPool(Items::iterator shown)
{
    // The cell is moved out before its map entry is erased. The iterator after it is returned so
    // that the loop in Update can go on.
    UIListItemBase& item = *pool_.emplace_back(std::move(shown->second));
    const Items::iterator next = shown_.erase(shown);
    item.OnDispose();
    item.view_->SetActive(false);
    return next;
}

void UIListBase::ReturnAllToPool()
{
    while (!shown_.empty())
        ReturnToPool(shown_.begin());
}

void UIListBase::ApplyData()
{
    // Entries out of sight need nothing here, because Fill binds them when they come near.
    for (const auto& [index, item] : shown_)
        Bind(*item, index);
}

void UIListBase::ScrollTo(int index)
{
    if (!built_)
        return;
    // Entry 7 in 3 columns is in row 2; with a padding of 20, cells of 90 and a spacing of 10 the
    // offset is 220. Sideways the content moves to the left, hence the minus, which Update takes
    // away again.
    const int row = index / groupCount_;
    const float offset = padding_ + (cellSize_ + spacing_) * static_cast<float>(row);
    RectTransform& content = RectTransform::Of(*content_);
    const Vec2 position = content.AnchoredPosition();
    content.SetAnchoredPosition(layout_ == UIListLayout::Horizontal ? Vec2{-offset, position.y}
                                                                    : Vec2{position.x, offset});
}

void UIListBase::Select(int index)
{
    // The selection changes before either cell hears of it, and Fill tells the cells that appear
    // later. Choosing the same entry again sends its cell false and then true.
    if (UIListItemBase* former = FindItem(std::exchange(selection_, index)))
        former->OnSelected(false);
    if (UIListItemBase* chosen = FindItem(index))
        chosen->OnSelected(true);
}

// A cell outlives its return to the pool, so a kept pointer stays valid until the pool is cleared,
// but the cell may come to show another entry.
UIListItemBase* UIListBase::FindItem(int index) const
{
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void UIListBase::Dispose()
{
    // The cells in sight join the pool first, so that the loop below and the clearing reach them
    // too.
    ReturnAllToPool();
    for (const std::unique_ptr<UIListItemBase>& item : pool_)
        item->OnDispose();

    // The pooled cells still hang under their last slots, and go with them.
    for (const Handle<SceneObject>& slot : std::exchange(slots_, {}))
        Destroy(slot);
    Destroy(slotTemplate_);
    pool_.clear();
    // Makes a later Update return before it touches the slots.
    count_ = 0;
    DropData();
}

} // namespace lorimel
