#include "engine/ui/widgets/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Slider.h"

namespace lorimel {

namespace {

constexpr float kSpringSeconds = 0.1f;
constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kUnitsPerNotch = 90;

/// The shares per second by which the speed follows a drag, and the content follows the wheel.
constexpr float kSpeedTracking = 20;
constexpr float kWheelTracking = 18;

/// How far a pull beyond the end really moves the content: never a whole view.
float Rubber(float pull, float viewSize)
{
    return viewSize <= 0 ? 0
                         : std::copysign(viewSize * (1 - 1 / (std::abs(pull) * kRubberStiffness / viewSize + 1)), pull);
}

} // namespace

RectTransform& ScrollView::Content() const
{
    return RectTransform::Of(*content_);
}

RectTransform& ScrollView::Viewport() const
{
    return RectTransform::Of(*content_->Parent());
}

Vec2 ScrollView::NormalizedPosition() const
{
    const auto [toLow, toHigh] = GetTravel();
    const Vec2 hidden = toLow - toHigh;
    return {hidden.x > 0 ? toLow.x / hidden.x : 0, hidden.y > 0 ? toLow.y / hidden.y : 1};
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    dragging_ = content_ && event.camera;
    if (!dragging_)
        return;
    // From where the pointer last was: the slack before a drag is not made up for, but a single long move counts.
    dragStartPointer_ = Viewport().ScreenToLocal(event.position - event.delta, *event.camera);
    dragStartContent_ = Content().AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!dragging_ || !content_)
        return;
    const Vec2 pulled = Viewport().ScreenToLocal(event.position, *event.camera) - dragStartPointer_;
    const Vec2 shift = dragStartContent_ + pulled - Content().AnchoredPosition();
    const Vec2 correction = Correction(shift);
    const Vec2 view = Viewport().Size();
    const Vec2 give{Rubber(correction.x, view.x), Rubber(correction.y, view.y)};
    MoveBy(shift + correction - (movement_ == ScrollMovement::Elastic ? give : Vec2{0}));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    if (!content_)
        return;
    // Most wheels turn only one way, which must also serve a view that scrolls only sideways.
    const Vec2 notches = vertical_ ? -event.scroll : Vec2{event.scroll.y - event.scroll.x, 0};
    velocity_ = {};
    wheelTravel_ += notches * kUnitsPerNotch * Axes();
    wheelTravel_ += Correction(wheelTravel_);
}

void ScrollView::OnCreate()
{
    UiComponent::OnCreate();
    if (!scrollbar_)
        return;
    scrollbar_->onValueChanged.Add(this,
                                   [this](float) { SetNormalizedPosition(MainAxis(), scrollbar_->NormalizedValue()); });
}

void ScrollView::OnEnable()
{
    Layout::MarkDirty(Owner());
}

void ScrollView::OnDisable()
{
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnFieldsChanged()
{
    UiComponent::OnFieldsChanged();
    for (const char* usualPath : {"Viewport/Content", "Content"})
        content_ = content_ ? content_ : Owner().Find(usualPath);
    if (!Owner().IsTemplate() || !content_)
        return;
    if (!GetComponent<Graphic>())
        Owner().AddComponent<HitArea>();
    if (const Handle<SceneObject> viewport = content_->Parent(); viewport && !viewport->GetComponent<Mask>())
        viewport->GetOrAddComponent<RectMask>();
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!content_ || seconds <= 0)
        return;
    // The ends are only known once the content has its size.
    Layout::RebuildDirty();
    if (!dragging_)
        Coast(seconds);

    const Vec2 position = Content().AnchoredPosition();
    const Vec2 moved = position - std::exchange(lastPosition_, position);
    if (dragging_ && inertia_)
        velocity_ = Lerp(velocity_, moved / seconds, seconds * kSpeedTracking);
    if (scrollbar_)
        scrollbar_->SetValueWithoutNotify(
            Lerp(scrollbar_->MinValue(), scrollbar_->MaxValue(), NormalizedPosition()[MainAxis()]));
    if (moved != Vec2{0})
        onValueChanged.Raise(NormalizedPosition());
}

ScrollView::Travel ScrollView::GetTravel() const
{
    const RectTransform& content = Content();
    const Rect view = Viewport().GetRect();
    const Vec2 scale = content_->LocalScale();
    const Vec2 size = content.Size() * scale;

    // Content smaller than the view counts as filling it, spread about its pivot.
    const Vec2 spare = glm::max(view.Size() - size, Vec2{0});
    const Vec2 low = Vec2{content_->LocalPosition()} + content.GetRect().Min() * scale - spare * content.Pivot();
    const Vec2 toLow = view.Min() - low;
    return {toLow, toLow - glm::max(size - view.Size(), Vec2{0})};
}

Vec2 ScrollView::Correction(Vec2 shift) const
{
    if (movement_ == ScrollMovement::Unrestricted)
        return {};
    const auto [toLow, toHigh] = GetTravel();
    return (glm::clamp(shift, toHigh, toLow) - shift) * Axes();
}

void ScrollView::MoveBy(Vec2 shift)
{
    if (shift * Axes() != Vec2{0})
        Content().SetAnchoredPosition(Content().AnchoredPosition() + shift * Axes());
}

void ScrollView::Coast(float seconds)
{
    const Vec2 correction = Correction({});
    Vec2 shift =
        glm::length(wheelTravel_) < kRestingDistance ? wheelTravel_ : wheelTravel_ * Clamp01(seconds * kWheelTracking);
    wheelTravel_ -= shift;
    for (const int axis : {0, 1}) {
        float& speed = velocity_[axis];
        if (std::abs(correction[axis]) > kRestingDistance) {
            shift[axis] = SmoothDamp(0, correction[axis], speed, kSpringSeconds, seconds);
            continue;
        }
        speed = inertia_ && std::abs(speed) > kRestingSpeed ? speed * std::pow(kSpeedLeftAfterASecond, seconds) : 0;
        shift[axis] += speed * seconds;
    }
    if (movement_ == ScrollMovement::Clamped) {
        const Vec2 stop = Correction(shift);
        velocity_ *= Vec2{glm::equal(stop, Vec2{0})};
        shift += stop;
    }
    MoveBy(shift);
}

void ScrollView::SetNormalizedPosition(int axis, float position)
{
    Layout::RebuildDirty();
    const auto [toLow, toHigh] = GetTravel();
    Vec2 anchored = Content().AnchoredPosition();
    anchored[axis] += LerpUnclamped(toLow, toHigh, position)[axis];
    Content().SetAnchoredPosition(anchored);
    velocity_[axis] = wheelTravel_[axis] = 0;
}

} // namespace lorimel
