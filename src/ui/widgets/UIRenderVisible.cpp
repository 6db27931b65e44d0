#include "ui/widgets/UIRenderVisible.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

void UIRenderVisible::OnCreate()
{
    if (!firstChild)
        firstChild = Owner().Find("RenderNode");
}

void UIRenderVisible::ForceActive()
{
    constexpr double kForcedSeconds = 5;
    forcedUntil_ = Time::Now() + kForcedSeconds;
    firstChild->SetActive(true);
}

void UIRenderVisible::OnUpdate()
{
    if (framesToSkip_ > 0) {
        --framesToSkip_;
        return;
    }
    if (!firstChild || Time::Now() < forcedUntil_)
        return;
    const BoxCollider2D& box = *GetComponent<BoxCollider2D>();
    const Bounds local = Bounds::Around({box.Offset(), 0}, {box.Size(), 0});
    firstChild->SetActive(UIRoot::Instance().IsInView(local.Transformed(Owner().LocalToWorld())));
}

} // namespace lorimel
