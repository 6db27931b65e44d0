/*
 * Turns one row of the guide table into a finished step. SetConfig runs the helpers in turn; each
 * parses its text columns and places panels, cuts holes, or puts pictures and arrows in position.
 * The order counts: hole_ has to be set before anything draws a mask, panel_ before the button's
 * paths are built from it, and the lifts of the continue button add up. Required parts of a column
 * are read with at(), so a list that is too short throws instead of being placed wrongly.
 */
#include "home/tasks/matchguide/GuideViewProcess.h"

#include "engine/core/Strings.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/shell/GameBase.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/matchguide/GuideFormats.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/content/ISlotContent.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/GameCamera.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

using namespace GuideFormats;

namespace {

constexpr char kImagePanel[] = "Content/ImageBG";
constexpr char kDialoguePanel[] = "Content/Dialogue";
constexpr char kUIMask[] = "UIContent/UIMask";
constexpr char kArrow[] = "UIContent/ImageArrow";

constexpr int kNoMask = -1;

/// Between the continue button and the bubble's lower edge.
constexpr float kButtonMargin = 10;

/// The width of a board over which the texts have their full size.
constexpr float kFullContentWidth = 680;

/// The canvas sits this far below the board's middle.
constexpr float kShiftDown = 15;

// The anchors go first because the anchored position is measured from them. A code that does not
// parse leaves the object's present anchors.
void Place(SceneObject& object, Vec3 position, std::string_view anchorCode)
{
    RectTransform& rect = RectTransform::Of(object);
    if (const std::optional<Vec2> anchor = ParseAnchor(anchorCode))
        rect.SetAnchors(*anchor, *anchor);
    rect.SetAnchoredPosition(position);
}

// Adds to the present height, so repeated lifts accumulate: 10 and then 5 raise the object by 15.
void Lift(SceneObject& object, float height)
{
    object.SetLocalPosition(object.LocalPosition() + kUp * height);
}

/// For an arrow that points left at rest.
float ArrowAngle(int direction)
{
    // Up is 1, Left 2 and Right 3. Every other number falls through to 90, which turns the arrow
    // down.
    enum { Up = 1, Left, Right };
    return direction == Up ? -90 : direction == Left ? 0 : direction == Right ? 180 : 90;
}

AssetRef<Sprite> GetSpriteFromPath(const std::string& name)
{
    return AssetLoaderUtils::Instance().GetSpriteFromAtals(AssetLoaderUtils::publictexture_prefix, name);
}

/// The colour of the piece in a cell, if it was made from that template.
std::optional<ItemColor> ColourOfPiece(int2 cell, std::string_view templateName)
{
    const Handle<Slot> slot = Slot::allActive.at(cell);
    const Handle<ISlotContent> piece = slot->GetCurrentContent();
    // A prefix match, so anything after the template's name is ignored. An empty cell and a piece
    // of another kind both give nullopt.
    if (!piece || !piece->Owner().Name().starts_with(templateName))
        return std::nullopt;
    return slot->GetColor();
}

} // namespace

const BoundChildren GuideViewProcess::kBoundChildren{"GuideInGame", {kImagePanel, kDialoguePanel, kUIMask, kArrow}};

void GuideViewProcess::SetConfig(const TableMGuide& guide, RectTransform& canvas)
{
    AdjustContainer(guide, canvas);
    // With no mask hole_ stays empty: the veil is then unbroken, and only holes that bring their
    // own shape are made.
    if (guide.maskID != kNoMask)
        hole_ = GetSpriteFromMaskID(guide.maskID);
    SetDescription(guide);
    SetGuideMask(guide);
    guideOccupiedPos = ParseCells(guide.occupiedPos);
    SetUIMask(guide);
    SetSpriteElement(guide);
    guideBoosterId = guide.guideBoosterID;
    SetGuideHoles(guide);
    // A veil with no offset, in addition to any that SetGuideMask laid.
    if (guide.createDarkMask)
        CreateDarkMask();
    SetArrowPos(guide);
    SetGuideFX(guide);
}

void GuideViewProcess::AdjustContainer(const TableMGuide& guide, RectTransform& canvas)
{
    // Everything below needs a match camera and a selected level, so the home screen leaves before
    // touching them.
    if (GameBase::InHome())
        return;

    // The canvas is measured by the screen it stretches over, so that one step's fitting does not shrink the next.
    const Vec2 screen = RectTransform::Of(*canvas.Owner().Parent()).Size();
    // The orthographic size is half the height of the view.
    const float viewHeight = 2 * GameCamera::main->fieldCamera->OrthographicSize();
    const int2 cells = LevelDesign::Selected().ActiveArea().size;
    const float o = Project::slot_offset;

    // Converts the board from world units to canvas units. On a 1080x1920 screen with a view 16
    // high, and so 9 wide, 9 by 9 cells at an offset of 0.8 measure 7.2 each way, or 864 on the
    // canvas. That gives marginX 108 and marginY 528, hence low {108, 513} and high {-108, -543}:
    // the board's rectangle moved down by 15.
    float boardWidth = screen.x * (cells.x * o) / (viewHeight * screen.x / screen.y);
    const float marginY = (screen.y - screen.y * (cells.y * o) / viewHeight) / 2;
    const float marginX = (screen.x - boardWidth) / 2;
    const Vec2 low{marginX, marginY - kShiftDown};
    const Vec2 high{-marginX, -(marginY + kShiftDown)};
    canvas.SetOffsets(low, high);
    // The bars stand at the screen's edges, whatever its shape, so what points at them stays over the whole screen.
    RectTransform::Of(*Child("UIContent")).SetOffsets(-low, -high);

    // Counts columns to fit the texts to instead of the board's own. A 9-column board 864 wide
    // with a parameter of 5 gives 480, and a scale of 480 / 680, about 0.71. The margins are
    // already set and do not change.
    if (guide.rescaleParameter != 0)
        boardWidth = boardWidth / cells.x * guide.rescaleParameter;
    const float scale = std::min(boardWidth / kFullContentWidth, 1.0f);
    Child("Content")->SetLocalScale({scale, scale, 1});
}

void GuideViewProcess::SetDescription(const TableMGuide& guide)
{
    const bool isDialogue = !guide.dialoguePanelPos.empty();
    // Must come before the paths below and MakeRoomForButton, which all start from it.
    panel_ = isDialogue ? kDialoguePanel : kImagePanel;
    SetVisible(isDialogue ? kImagePanel : kDialoguePanel, false);
    SetText(panel_ + "/Text", guide.textDes);

    const std::string button = panel_ + "/ButtonContinue";
    SetVisible(button, guide.showContinueButton);
    // Bound even when hidden. NextGuide checks that the button is active, so back does not move on
    // a step that hides it.
    BindContinueButton(button);

    enum { PosData, AnchorData, ButtonOffset, Parts };
    const std::vector<std::string> layout = ParseList(isDialogue ? guide.dialoguePanelPos : guide.textPos);
    Place(*Child(panel_), ParsePos(layout.at(PosData)), layout.at(AnchorData));
    if (guide.showContinueButton)
        MakeRoomForButton(button);
    // Only a list of exactly three parts lifts the button. This has to follow MakeRoomForButton,
    // whose anchored position would overwrite the lift.
    if (layout.size() == Parts)
        Lift(*Child(button), ParseFloat(layout[ButtonOffset]));
}

void GuideViewProcess::MakeRoomForButton(const std::string& button) const
{
    // The bubble grows downwards by the button's height to hold it under its words, rather than let it hang over the
    // board; the words' lower margin is room enough between them.
    RectTransform& pressed = RectTransform::Of(*Child(button));
    // With a button 60 high and its pivot at 0.5, the panel's lower edge drops by 60, the frame
    // and the lower edge of the words rise by 60 within it, and the button's pivot lands at 10 +
    // 30 = 40.
    const float room = pressed.Height();
    RectTransform& panel = RectTransform::Of(*Child(panel_));
    panel.SetOffsetMin(panel.OffsetMin() - Vec2{0, room});
    Lift(*Child(panel_ + "/Frame"), room);
    RectTransform& words = RectTransform::Of(*Child(panel_ + "/Text"));
    words.SetOffsetMin(words.OffsetMin() + Vec2{0, room});
    pressed.SetAnchoredPosition({0, kButtonMargin + room * pressed.Pivot().y});
}

void GuideViewProcess::SetGuideMask(const TableMGuide& guide)
{
    guideClickPos = ParseCells(guide.guideClickPos);

    // Where the hole is, how far it is moved from there, and how far the veil is.
    constexpr std::size_t kMaskVectors = 3;
    std::vector<Vec3> mask = ParseGuideMaskPos(guide.guideMaskPos);
    // With cells to click, the first one supplies the hole's place and the column holds only the
    // two offsets; without any, the column's first vector is the place. One cell and one vector
    // (0, 1, 0) give the cell's position, (0, 1, 0) and zero.
    if (!guideClickPos.empty()) {
        mask.insert(mask.begin(), PositionOf(guideClickPos.front()));
        if (guide.showHand)
            ShowHand(mask.front());
    }
    // More than three vectors draw no mask. An empty list draws one only if guideMaskShow asks for
    // it, with all three vectors zero.
    if (mask.size() > kMaskVectors || (mask.empty() && !guide.guideMaskShow))
        return;
    mask.resize(kMaskVectors, kZero);
    CreateGuideMask(mask[0], mask[1], mask[2]);
}

void GuideViewProcess::SetUIMask(const TableMGuide& guide)
{
    SetVisible(kUIMask, !guide.guideInUIMain.empty());
    if (guide.guideInUIMain.empty())
        return;

    enum { MaskRectData, MaskPosData, MaskAnchorData, ButtonContinueOffset };
    const std::vector<std::string> layout = ParseList(guide.guideInUIMain);
    // The column gives width and height only; the added ",0" supplies the third coordinate, so
    // "200,80" is parsed as "200,80,0".
    const Vec2 size = ParsePos(layout.at(MaskRectData) + ",0");
    RectTransform::Of(*Child(kUIMask)).SetSize(size);
    Place(*Child(kUIMask), ParsePos(layout.at(MaskPosData)), layout.at(MaskAnchorData));
    // Both panels' buttons are lifted, so panel_ need not be consulted. This comes on top of any
    // lift from SetDescription.
    for (const char* panel : {kImagePanel, kDialoguePanel})
        Lift(*Child(std::string{panel} + "/ButtonContinue"), ParseFloat(layout.at(ButtonContinueOffset)));

    // The canvas lies in the world, so a mask on it cuts the veil like any other hole.
    const Handle<SceneObject> opening = Child(kUIMask)->Require("Opening");
    opening->GetComponent<SpriteMask>()->SetSprite(hole_);
    // Stretches the shape to the mask's size: a 100x100 sprite in a 200x80 mask is scaled by 2 and
    // 0.8. A row that uses this column therefore needs a maskID as well.
    opening->SetLocalScale({size / hole_->Size(), 1});
}

void GuideViewProcess::SetSpriteElement(const TableMGuide& guide)
{
    const std::vector<std::string> sprites = ParseList(guide.createSpriteElement);
    std::vector<int2> cells = ParseCells(guide.elementCreate);
    if (ElementCreateSpriteCondition{guide.specialGuideElementLogic} == ElementCreateSpriteCondition::Box) {
        // Each entry moves all the cells on from where the one before left them.
        for (const std::string& entry : sprites) {
            const std::vector<std::string> parts = Split(entry, ',');
            // From cell (1, 1), entries with offsets (0, 0), (1, 0) and (1, 0) draw at (1, 1), (2,
            // 1) and (3, 1).
            const int2 offset{ParseInt(parts.at(1)), ParseInt(parts.at(2))};
            for (int2& cell : cells) {
                cell = cell + offset;
                CreateGuideElement(GetSpriteFromPath(parts.at(0)), cell);
            }
        }
        return;
    }

    for (const int2 cell : cells) {
        // A number outside the enum matches no case and draws nothing. Without cells the loop
        // never runs, so sprites may then be empty.
        switch (ElementCreateSpriteCondition{guide.specialGuideElementLogic}) {
        case ElementCreateSpriteCondition::Default:
            CreateGuideElement(GetSpriteFromPath(sprites.at(0)), cell);
            break;
        case ElementCreateSpriteCondition::ColorBlue: {
            // A missing piece or one of another kind counts as blue and takes the first sprite;
            // the second is needed only for other colours.
            const bool blue = ColourOfPiece(cell, "ColorBalloon").value_or(ItemColor::Blue) == ItemColor::Blue;
            CreateSpecialElement(GetSpriteFromPath(sprites.at(blue ? 0 : 1)), cell);
            break;
        }
        // Box has returned above; the label keeps the switch complete over the enum.
        case ElementCreateSpriteCondition::Box:
            break;
        case ElementCreateSpriteCondition::Hydrant:
            // The sprite's name is the listed prefix plus the colour's name in lower case.
            if (const std::optional<ItemColor> colour = ColourOfPiece(cell, "Hydrant"))
                CreateSpecialElement(GetSpriteFromPath(sprites.at(0) + ToLower(EnumName(*colour))), cell);
            else
                CreateSpecialElement({}, cell);
            break;
        }
    }
}

void GuideViewProcess::SetGuideHoles(const TableMGuide& guide)
{
    for (const std::string& entry : ParseList(guide.createHoles)) {
        const std::vector<std::string> parts = Split(entry, '&');
        // "3&1,2,0" cuts shape 3 at (1, 2, 0), while "1,2,0" falls back to the step's own shape
        // and makes no hole if there is none.
        CreateHole(ParsePos(parts.back()), parts.size() > 1 ? GetSpriteFromMaskID(ParseInt(parts[0])) : nullptr);
    }
}

void GuideViewProcess::SetArrowPos(const TableMGuide& guide)
{
    const std::vector<std::string> entries = ParseList(guide.arrowPos);
    const Handle<SceneObject> first = Child(kArrow);
    first->SetActive(!entries.empty());
    // The first entry uses the template's arrow and the rest are copies of it, taken after it was
    // placed. SetSingleArrow therefore sets parent, angle, position and scale afresh; a copy whose
    // anchor code does not parse keeps the first arrow's anchors.
    for (std::size_t index = 0; index < entries.size(); ++index)
        SetSingleArrow(index == 0 ? *first : *Instantiate(first, first->Parent()), entries[index]);
}

void GuideViewProcess::SetSingleArrow(SceneObject& arrow, std::string_view entry)
{
    // The first three fields are the position, which is why the whole entry goes to ParsePos.
    enum { ArrowAnchor = 3, ArrowDir, UIArrowOrSlotArrow };
    const std::vector<std::string> fields = Split(entry, ',');
    // The parent goes first, since angle, position and scale are relative to it. 0 picks
    // "UIContent", which spans the whole screen; other numbers pick "Content", which scales with
    // the board.
    arrow.SetParent(Child(ParseInt(fields.at(UIArrowOrSlotArrow)) == 0 ? "UIContent" : "Content"), Keep::LocalPose);
    arrow.SetLocalEuler({0, 0, ArrowAngle(ParseInt(fields.at(ArrowDir)))});
    Place(arrow, ParsePos(entry), fields.at(ArrowAnchor));
    arrow.SetLocalScale(kOne);
}

void GuideViewProcess::SetGuideFX(const TableMGuide& guide)
{
    SetVisible("Guide-FX", !guide.guideFXPos.empty());
    if (!guide.guideFXPos.empty())
        Child("Guide-FX")->SetLocalPosition(ParsePos(guide.guideFXPos));
}

} // namespace lorimel
