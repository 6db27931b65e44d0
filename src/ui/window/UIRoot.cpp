/*
 * Creates windows under a lasting root, gives them their drawing orders, runs the loading curtain
 * and keeps elements inside the canvas. A window's name leads first to a template and then to its
 * controller class, and both must exist. The curtain runs in timed steps: it appears, covers the
 * scene while the caller's work is done, and lifts. A count of curtains drawn keeps an older lift
 * from hiding a newer curtain.
 */
#include "ui/window/UIRoot.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/shell/GameBase.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/family/Sound.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/window/UIWindow.h"

namespace lorimel {

namespace {

constexpr char kCurtainAppears[] = "UILoading_appear";
constexpr char kCurtainDisappears[] = "UILoading_disappear";
// These times are fixed here, not read from the clips, so a clip of another length needs its
// number changed too.
constexpr float kAppearSeconds = 1.7f;
constexpr float kCoveredSeconds = 0.05f;
constexpr float kDisappearSeconds = 1.3f;

Handle<SceneObject> FindWindowTemplate(const std::string& windowName)
{
    // The first folder that has the template wins, so the order of the folders decides between
    // namesakes.
    for (const char* folder : PathManager::uiTemplatePathUnderExport) {
        if (auto found = ResourcesManager::Instance().LoadResource<SceneObject>(PathManager::Join(folder, windowName)))
            return found;
    }

    // Windows that are needed before any bundle is in place are packaged with the program. The first line says that
    // the bundles lack it, whether or not the packaged copy is there; the second says which of the two it is.
    DebugUtil::LogError("UIRoot.CreateWindow, cannot find window resource : {}", windowName);
    Handle<SceneObject> packaged = Resources::Load<SceneObject>("UI/" + windowName);
    if (packaged)
        DebugUtil::Log("UIRoot.CreateWindow, the copy packaged with the game is used : {}", windowName);
    else
        DebugUtil::LogError("UIRoot.CreateWindow, nor is it packaged with the game, so it cannot open : {}",
                            windowName);
    return packaged;
}

void ReportFirstTransition()
{
    // A reference into the stored record: setting it below is what keeps the event from being
    // logged again.
    auto& reported = GameBase::mStorageDeco().commonData.funnelData.gameEventTransitions;
    if (reported)
        return;
    BIGameEvent::LogEvent(bi::GameEventType::GameEventTransitions, true);
    reported = true;
}

/// Pulls a centre in from the side that it is on.
float FitOnAxis(float centre, float room, float marginLow, float marginHigh)
{
    // With 600 units of room and margins of 20, a centre at 400 comes back to 280 and one at -400
    // to -280. A centre at 100 stays.
    return centre > 0 ? std::min(centre, room / 2 - marginHigh) : std::max(centre, marginLow - room / 2);
}

} // namespace

void UIRoot::OnCreate()
{
    Owner().KeepAcrossScenes();
}

Handle<UIWindow> UIRoot::CreateWindow(const std::string& windowName)
{
    const Handle<SceneObject> source = FindWindowTemplate(windowName);
    if (!source)
        return {};

    const Handle<SceneObject> object = Instantiate(source, mRoot);
    // The window needs a canvas of its own to carry a sorting order that can be raised.
    object->GetOrAddComponent<Canvas>();

    // "Popups/UIShop" gives "UIShopController". Without a slash, rfind returns npos, and adding 1
    // wraps to 0, so the whole name is kept.
    const std::string className = windowName.substr(windowName.rfind('/') + 1) + "Controller";
    Handle<UIWindow> window = object->AddComponent(className).As<UIWindow>();
    // Empty both when the class is unknown and when it is no UIWindow. The object is then
    // destroyed, so no window without a controller stays under the root.
    if (!window) {
        Log::Error("Cant find UIWindow: {0}, check the name or remove any outter namespace.", className);
        Destroy(object);
    }
    return window;
}

void UIRoot::SetCanvasOrder(const Handle<SceneObject>& obj)
{
    // Each call takes the next order. The manager resets the counter to just past the windows
    // whenever it restacks them. The order is added to what the object has, so a second call on
    // the same object adds to the first.
    RaiseSortingOrders(*obj, mCanvasOrder++);
}

void UIRoot::RaiseSortingOrders(const SceneObject& tree, int amount)
{
    if (amount == 0)
        return;
    // Inactive children are shifted too; otherwise one shown later would still have its old order.
    // The amount may be negative: a window moving from offset 300 to 200 is shifted by -100.
    for (const Handle<Drawable>& drawable : tree.GetComponentsInChildren<Drawable>(Search::IncludeInactive)) {
        // An effect of order 0 is drawn in its place among the graphics.
        if (drawable.Is<Canvas>() || drawable->SortingOrder() != 0)
            drawable->SetSortingOrder(drawable->SortingOrder() + amount);
    }
}

Vec2 UIRoot::GetScreenCanvasScale() const
{
    // Pixels for one canvas unit: 1125 pixels over 750 units give 1.5. Without a root the scale is
    // 1.
    return mRoot ? Screen::Size() / CanvasSize() : Vec2{1};
}

Vec2 UIRoot::CanvasSize() const
{
    return RectTransform::Of(*mRoot).Size();
}

bool UIRoot::IsInView(const Bounds& bounds) const
{
    const Vec3 low = mUICamera->WorldToViewportPoint(bounds.min);
    const Vec3 high = mUICamera->WorldToViewportPoint(bounds.max);
    // The viewport runs from 0 to 1 on both axes. Bounds that only touch an edge count as in view,
    // and depth is not looked at.
    return high.x >= 0 && low.x <= 1 && high.y >= 0 && low.y <= 1;
}

void UIRoot::ShowLoadingAni(std::function<void()> callback)
{
    VisitLoadingAppear([this, callback = std::move(callback)] {
        // The callback runs once the curtain has had its time to close, which hides a change of
        // scene. The lift is started after it.
        if (callback)
            Guard(callback);
        StartRoutine(HideLoading());
    });
    Owner().SetAsLastSibling();
}

void UIRoot::VisitLoadingAppear(std::function<void()> callback)
{
    // Counted before anything else, so that a lift still under way can tell that a newer curtain
    // has come.
    ++curtainsDrawn_;
    PlaySound(Sound::LoadingCurtain);
    mUILoading->SetActive(true);
    ReportFirstTransition();
    mUILoading->GetComponent<Animator>()->Play(kCurtainAppears);
    // Unscaled, so a change of the game's time scale does not hold up the curtain.
    Tweens::DelayedCall(kAppearSeconds, std::move(callback)).Unscaled().BoundTo(this);
}

Routine UIRoot::HideLoading()
{
    co_yield Seconds{kCoveredSeconds};
    VisitLoadingDisappear();
}

void UIRoot::VisitLoadingDisappear(std::function<void()> callback)
{
    mUILoading->GetComponent<Animator>()->Play(kCurtainDisappears);
    const auto finish = [this, drawn = curtainsDrawn_, callback = std::move(callback)] {
        // If curtain 5 is drawn while curtain 4 lifts, 4 no longer equals the count and the object
        // stays on for 5. The callback runs in either case.
        if (drawn == curtainsDrawn_)
            mUILoading->SetActive(false);
        if (callback)
            callback();
    };
    Tweens::DelayedCall(kDisappearSeconds, finish).Unscaled().BoundTo(this);
}

void UIRoot::FitUIPos(const Handle<SceneObject>& ui, float marginTop, float marginBottom, float marginLeft,
                      float marginRight) const
{
    if (!ui)
        return;
    // What the canvas has left beside the element; half of it lies on each side when the element
    // is centred.
    const Vec2 room = CanvasSize() - RectTransform::Of(*ui).Size();
    // Limits are reckoned in the root's space, with 0 as the middle of the canvas, and the result
    // is turned back into a world position.
    Vec3 centre = mRoot->InverseTransformPoint(ui->Position());
    centre.x = FitOnAxis(centre.x, room.x, marginLeft, marginRight);
    centre.y = FitOnAxis(centre.y, room.y, marginBottom, marginTop);
    ui->SetPosition(mRoot->TransformPoint(centre));
}

void UIRoot::FitUIPos(const Handle<SceneObject>& ui, const Handle<SceneObject>& safeArea) const
{
    Vec2 low{0};
    Vec2 high{0};
    if (safeArea) {
        const Vec2 centre = mRoot->InverseTransformPoint(safeArea->Position());
        const Vec2 lost = glm::abs(RectTransform::Of(*safeArea).Size() - CanvasSize());
        for (const int axis : {0, 1}) {
            // A difference of up to one unit counts as none, and leaves both margins of that axis
            // at 0.
            if (lost[axis] > 1) {
                // For a canvas 1334 high and a safe area of 1234 centred at -20, 100 units are
                // lost: the lower margin is 50 - 20 = 30, the upper 50 + 20 = 70.
                low[axis] = lost[axis] / 2 + centre[axis];
                high[axis] = lost[axis] / 2 - centre[axis];
            }
        }
    }
    // The order is top, bottom, left, right; low is the bottom and left, high the top and right.
    FitUIPos(ui, high.y, low.y, low.x, high.x);
}

} // namespace lorimel
