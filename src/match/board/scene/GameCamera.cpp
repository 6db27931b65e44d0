/*
 * Fits the board into the room that FieldArea measures, and orders the cameras by depth.
 * OnLateUpdate notices a new window size and reframes for a few frames through
 * SetCameraSizeAndPosition, which refreshes the FieldArea, asks GetTargetSize for the half-height
 * and moves the board's cameras together. BoosterTipRank and ResetRank switch between the two
 * depth columns of kRanks.
 */
#include "match/board/scene/GameCamera.h"

#include "engine/render/Screen.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Project.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/FieldArea.h"
#include "match/flow/hud/BoosterTip.h"
#include "match/flow/hud/LevelStart.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

/// Half-heights for boards of up to nine rows, and of ten, eleven, and more.
constexpr std::array kSizeByRows{3.8f, 4.24f, 4.5f, 5.0f};
constexpr int kUsualRows = 9;
/// The outline, and some air beside it, on both sides together.
constexpr float kSideRoom = 0.5f;
constexpr float kCameraZ = -10;
/// The canvas needs a frame to follow the window.
constexpr int kSettlingFrames = 2;

struct Rank {
    Handle<Camera> GameCamera::* camera;
    float usualDepth;
    float targetingDepth;
};

/// In the order of the children.
constexpr Rank kRanks[] = {
    {&GameCamera::fightBgCamera, 0, 0},       {&GameCamera::fightBgCamera1, 1, 1},
    {&GameCamera::fieldCamera, 2, 14},        {&GameCamera::fieldCamera2, 4, 15},
    {&GameCamera::fightEffectCamera, 5, 16},  {&GameCamera::menuCamera, 3, 13},
    {&GameCamera::fightEffectCamera2, 6, 22},
};

// With no level selected, nine by nine cells from the origin are framed.
area FramedArea()
{
    return LevelDesign::selected ? LevelDesign::selected->ActiveArea() : area{{}, {kUsualRows, kUsualRows}};
}

// The sizes tested here serve as divisors below, so a layout that is not yet measured must count
// as no field.
bool HasFieldArea()
{
    return FieldArea::Main() && FieldArea::size.x > 0 && FieldArea::screen_size.x > 0 && FieldArea::screen_size.y > 0;
}

} // namespace

void GameCamera::OnCreate()
{
    SceneAssistant::OnCreate();
    int child = 0;
    // The row number picks the child, so the rows and the children of the cameras' object must be
    // reordered together.
    for (const Rank& rank : kRanks)
        this->*rank.camera = Owner().Child(child++)->GetComponent<Camera>();
}

void GameCamera::OnLateUpdate()
{
    // framedScreen_ starts at zero, so the first update already counts as a change. The countdown
    // waits for a selected level.
    if (std::exchange(framedScreen_, Screen::Size()) != Screen::Size())
        framesToSettle_ = kSettlingFrames;
    if (framesToSettle_ > 0 && LevelDesign::selected) {
        --framesToSettle_;
        SetCameraSizeAndPosition();
    }
}

float GameCamera::GetTargetSize() const
{
    const area board = FramedArea();
    // Seven rows are clamped to the first entry, 3.8; eleven take the third, 4.5; thirteen take
    // the last, 5.
    const float byRows = kSizeByRows[std::clamp<int>(board.Height() - kUsualRows, 0, kSizeByRows.size() - 1)];
    DebugUtil::Log("activeArea width ={},activeArea height={},sizebyHeight={},sizeby9={}", board.Width(),
                   board.Height(), FieldArea::size.y, FieldArea::size.x);
    if (!HasFieldArea())
        return byRows;

    // In a narrow window the board must still fit between the bars.
    const float width = board.Width() * Project::slot_offset + kSideRoom;
    // Width over field width gives world units per canvas unit. If the board needs 6.8 units and
    // the field is 720 wide on a canvas 1280 high, that makes 6.8 / 720 * 1280 / 2, about 6.04,
    // which beats every entry by rows.
    return std::max(byRows, width / FieldArea::size.x * FieldArea::screen_size.y / 2);
}

void GameCamera::SetCameraSizeAndPosition()
{
    // Must come first, since GetTargetSize and the shift below read the values it refreshes.
    if (const Handle<FieldArea> field = FieldArea::Main())
        field->UpdateParameters();
    const area board = FramedArea();
    const float size = GetTargetSize();
    Vec2 centre = (board.position.ToVec2() + board.size.ToVec2() / 2.0f) * Project::slot_offset;
    if (HasFieldArea()) {
        // Canvas units across, and the screen's own proportions, which a canvas that fills it shares.
        const float aspect = Screen::Size().x / Screen::Size().y;
        // The camera moves against the field's offset, which makes the board appear shifted with
        // it. A field 64 above the middle of a canvas 1280 high, at size 5, lowers the camera by 2
        // * 64 / 1280 * 5 = 0.5.
        centre.x -= 2 * FieldArea::position.x / FieldArea::screen_size.x * size * aspect;
        centre.y -= 2 * FieldArea::position.y / FieldArea::screen_size.y * size;
    }

    // fightBgCamera and menuCamera stay out, as they show canvases and not the board.
    std::vector cameras{fightEffectCamera, fightBgCamera1, fieldCamera, fieldCamera2, fightEffectCamera2};
    if (GuideManager::HasInstance())
        cameras.insert(cameras.end(), {GuideManager::Instance().guideCamera, GuideManager::Instance().guideCamera2});
    std::erase(cameras, nullptr);
    for (const Handle<Camera>& camera : cameras) {
        camera->SetOrthographicSize(size);
        camera->Owner().SetPosition({centre, kCameraZ});
    }
}

// fieldCamera, for one, goes from 2, below the menu's 3, to 14, above the menu's 13.
void GameCamera::BoosterTipRank()
{
    for (const Rank& rank : kRanks)
        (this->*rank.camera)->SetDepth(rank.targetingDepth);
}

void GameCamera::ResetRank()
{
    if (LevelStart::main && LevelStart::main->boosterTip && LevelStart::main->boosterTip->selected)
        return;
    for (const Rank& rank : kRanks)
        (this->*rank.camera)->SetDepth(rank.usualDepth);
}

} // namespace lorimel
