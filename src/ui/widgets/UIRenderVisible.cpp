/*
 * Switches a child on and off by testing its owner's box against the UI camera each frame. Forcing
 * the child on suspends that test, and the next update then stops it altogether. An expired
 * deadline starts it again after a short wait, so the update is the one place where deadlines,
 * wait and test meet.
 */
#include "ui/widgets/UIRenderVisible.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

constexpr int kFramesLeftToTheLayout = 2;

} // namespace

void UIRenderVisible::OnCreate()
{
    if (!firstChild)
        firstChild = Owner().Find("RenderNode");
}

void UIRenderVisible::ForceActive()
{
    constexpr double kForcedSeconds = 5;
    openAABB_ = false;
    forcedUntil_.push_back(Time::Now() + kForcedSeconds);
    firstChild->SetActive(true);
}

void UIRenderVisible::OnUpdate()
{
    // Deadlines that pass in the same frame are removed together and restart the test once.
    if (std::erase_if(forcedUntil_, [](double until) { return Time::Now() >= until; }) > 0) {
        openAABB_ = true;
        // The wait is set only if the test had stopped; one that still runs is not delayed.
        if (!std::exchange(testing_, true))
            framesToSkip_ = kFramesLeftToTheLayout;
    }
    if (!testing_)
        return;
    if (framesToSkip_ > 0) {
        --framesToSkip_;
        return;
    }
    if (!openAABB_ || !firstChild) {
        testing_ = false;
        return;
    }
    const BoxCollider2D& box = *GetComponent<BoxCollider2D>();
    const Bounds local = Bounds::Around({box.Offset(), 0}, {box.Size(), 0});
    // The box is kept in the owner's space, so its world bounds are worked out each frame to
    // follow movement and scale.
    firstChild->SetActive(UIRoot::Instance().IsInView(local.Transformed(Owner().LocalToWorld())));
}

} // namespace lorimel
