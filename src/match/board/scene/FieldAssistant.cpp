/*
 * Turns a level's design into goals, cells and pieces, and later puts single pieces on the running
 * board. CreateField is a routine that spreads its work over frames; it needs
 * TemplateAssistant::main and a current session. Cells are entered in Slot::all and hang under
 * sceneFolder with the goals and the outline, while their backgrounds hang under SlotbgTrans.
 * During play, Add hides the piece to be replaced and hands over to CreateNewContent, which copies
 * the template, colours and places the copy, and calls Colonize for a big one. RemoveField takes
 * both folders away.
 */
#include "match/board/scene/FieldAssistant.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Project.h"
#include "match/board/content/IChipModifier.h"
#include "match/board/kit/Chance.h"
#include "match/board/kit/Timing.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/outline/SlotRenderer.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/boosters/IBooster.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/goals/ILevelGoal.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

/// The goal panel has the screen to itself for this many short waits, 1.2 seconds at the least.
constexpr int kOpeningWaits = 12;
constexpr float kOpeningWaitSeconds = 0.1f;
constexpr float kSecondsBetweenPauses = 2;

/// Within a cell, in cells. Pieces stand a little above their floor.
constexpr Vec2 kPiecePlace{0.5f, 0.57f};
// A fifth of a cell below the pieces' place.
constexpr Vec2 kBackgroundPlace{0.5f, 0.37f};

// For cell (2, 3) a piece lands at (2.5, 3.57) and the background at (2.5, 3.37), both times
// slot_offset.
Vec3 PlaceInCell(int2 cell, Vec2 within)
{
    return {(cell.ToVec2() + within) * Project::slot_offset, 0};
}

// Both interfaces are needed. RandomSlotFor lets only such chips be replaced, and Place leaves out
// part of their setup.
bool IsPlainChip(const Handle<ISlotContent>& piece)
{
    return piece.Is<IChip>() && piece.Is<IDefaultSlotContent>();
}

// An unknown name is logged and gives an empty handle, so one bad record does not stop the board;
// callers must allow for it.
Handle<ISlotContent> EmitPiece(const std::string& templateName, int elementId)
{
    const Handle<ISlotContent> piece = Content::Emit<ISlotContent>(templateName, ContentType::Feature);
    if (piece)
        piece->elementId = elementId;
    else
        DebugUtil::LogError("no feature:{}", templateName);
    return piece;
}

/// True when the cover went onto a chip.
bool AttachCover(const Handle<Slot>& slot, const Handle<ISlotContent>& cover)
{
    const Handle<IChip> chip = slot->Chip();
    if (!chip || !cover)
        return false;
    // The pose is reset after the change of parent, so that the cover sits exactly on the chip
    // wherever it was made.
    cover->Owner().SetParent(chip->OwnerHandle());
    cover->Owner().ResetLocalPose();
    chip->SetChipModifier(cover.As<IChipModifier>());
    // Once more, so that the cover's sprites get their place over the chip's.
    chip->slot->AttachContent(chip);
    return true;
}

// A piece without INeedToBeSetup takes nothing from the record here.
void SetUpFromRecord(const Handle<ISlotContent>& piece, const Handle<Slot>& slot, const SlotContent& record)
{
    if (const auto setup = piece.As<INeedToBeSetup>())
        setup->OnSetupByContentInfo(slot, record);
}

/// A new piece starts where the cell's chip is, so that one that replaces a falling chip falls on from there.
void Place(const Handle<ISlotContent>& piece, const Handle<Slot>& slot, Vec3 offset, ItemColor color,
           const SlotContent* record)
{
    // Read before AttachContent, so this is the chip that the cell had until now. A modifier
    // ignores it and starts at the given offset.
    const Handle<IChip> chip = piece.Is<ISlotModifier>() ? nullptr : slot->Chip();
    const Vec3 place = chip ? chip->Owner().LocalPosition() : offset;
    piece->Owner().SetParent(slot->OwnerHandle(), Keep::LocalPose);
    piece->Owner().SetLocalPosition(place);
    piece->slot = slot;
    slot->AttachContent(piece);

    const auto setup = piece.As<INeedToBeSetup>();
    const bool plain = IsPlainChip(piece);
    // A plain chip that was given a colour gets no OnSetup, but one with Unknown does. Other
    // pieces get it whatever their colour.
    if (setup && (!plain || IsUnknown(color)))
        setup->OnSetup(slot);
    // The record follows the general setup. Plain chips are not given it, even when the caller
    // passes one.
    if (setup && !plain && record)
        setup->OnSetupByContentInfo(slot, *record);
}

// Starts from all active cells and strikes out the unsuitable ones, then draws from the rest.
// `reference` must not be empty, since it is dereferenced at once.
Handle<Slot> RandomSlotFor(const Handle<ISlotContent>& reference)
{
    const ISlotContent& kind = *reference;
    // Compares the actual classes of the two pieces, so a modifier of a derived class does not
    // count as the same.
    const auto sameClass = [&](const Handle<ISlotModifier>& modifier) {
        const ISlotContent& other = *modifier;
        return typeid(other) == typeid(kind);
    };
    const bool replacesChip = reference.Is<IChip>() || reference.Is<IBlock>();

    std::vector<Handle<Slot>> slots = Slot::ActiveSlots();
    std::erase_if(slots, [&](const Handle<Slot>& slot) {
        if (GuideManager::HasInstance() && GuideManager::Instance().isBeenOccupied(slot->position))
            return true;
        // A chip or a block may go only where a plain chip lies and no block stands; a modifier,
        // only where there is none of its own class.
        return replacesChip ? slot->Block() || !IsPlainChip(slot->Chip()) : slot->CheckModifier(sameClass);
    });
    return GetRandom(slots);
}

} // namespace

Routine FieldAssistant::CreateField()
{
    SlotbgTrans = SceneObject::Create("SlotbgTrans", TemplateAssistant::main->fightObj);
    sceneFolder = SceneObject::Create("SceneFolder", TemplateAssistant::main->fightObj);
    slotbg_ = Content::GetTemplate("SlotBGItem", ContentType::CommonItem);
    CreateGoals();
    for (int wait = 0; wait < kOpeningWaits; ++wait)
        co_yield Seconds{kOpeningWaitSeconds};

    // Fetched after the wait and then held by reference across the pauses below, so the design
    // must stay alive until the routine ends.
    const LevelDesign& design = SessionInfo::current->Design();
    // A pause check: a frame's rest at the first, and then at most once in a while.
    DelayedAccess pause{kSecondsBetweenPauses, false};
    if (CreateOutline(design) && pause.GetAccess())
        co_yield NextFrame{};

    // Entries left from an earlier board would make CreateASlot hand back old cells instead of
    // making new ones.
    Slot::all.clear();
    const Handle<SceneObject>& cellSource = TemplateAssistant::main->slotTemplate;
    slotTemplate_ = cellSource ? cellSource->GetComponent<Slot>() : nullptr;
    if (!slotTemplate_)
        throw std::runtime_error("The slot template is missing");
    // Runs as well when the routine throws or is destroyed halfway. Once slotTemplate_ is empty,
    // Colonize makes no more cells.
    const ScopeExit built{[this] { slotTemplate_ = nullptr; }};

    for (const SlotSettings& cell : design.slots) {
        // A big piece in an earlier cell may have made this one already through Colonize; it is
        // then reused.
        const Handle<Slot> slot = CreateASlot(cell.position, slotTemplate_);
        if (pause.GetAccess())
            co_yield NextFrame{};
        // Chip modifiers wait for a second pass, because AttachCover needs the cell's chip and the
        // records may name the cover first.
        for (const SlotContent& record : cell.content) {
            if (record.type == SlotContent::Type::ChipModifier)
                continue;
            const Handle<ISlotContent> piece = EmitPiece(record.name, record.elementId);
            if (!piece)
                continue;
            // Set first, so that Setup already finds the direction.
            piece->Direction = record["direction"].Direction;
            piece->Setup(slot, record);
            if (pause.GetAccess())
                co_yield NextFrame{};
            // The cells around a big piece are there before its own record is applied.
            if (piece->IsBig())
                Colonize(slot);
            SetUpFromRecord(piece, slot, record);
        }
        for (const SlotContent& record : cell.content) {
            if (record.type != SlotContent::Type::ChipModifier)
                continue;
            const Handle<ISlotContent> cover = EmitPiece(record.name, record.elementId);
            if (AttachCover(slot, cover) && pause.GetAccess())
                co_yield NextFrame{};
            SetUpFromRecord(cover, slot, record);
        }
    }

    // Has to wait until the loop has made the last cell. The event comes at the very end, so its
    // listeners meet a complete board.
    Slot::InitializeAll();
    Slot::dirty = true;
    Project::onSlotContentGenerated.Raise();
}

// Appends to the session's goals. It runs before CreateField's first wait, so the goals are there
// while the panel is shown.
void FieldAssistant::CreateGoals()
{
    SessionInfo& session = *SessionInfo::current;
    for (const LevelGoalInfo& record : session.Design().goals) {
        const auto goal = Content::GetObjectComponent<ILevelGoal>(record.templateName, ContentType::Goal);
        // As with pieces, a goal that this build does not know, say from a newer level file, is left out.
        if (!goal) {
            Log::Error("There is no goal template named \"{}\"; the level goes on without that goal",
                       record.templateName);
            continue;
        }
        goal->Owner().SetParent(sceneFolder);
        goal->Owner().ResetLocalPose();
        goal->SetInfo(record, session);
        session.goals.push_back(goal);
    }
    // A loop of its own, so that every goal is in the list before the first one is initialized.
    for (const Handle<ILevelGoal>& goal : session.goals)
        goal->Initialize();
}

bool FieldAssistant::CreateOutline(const LevelDesign& design)
{
    const Handle<LevelRule>& rule = SessionInfo::current->rule;
    if (!rule || !rule->slotRenderer)
        return false;
    const Handle<SlotRenderer> outline = Content::Emit(rule->slotRenderer);
    outline->Owner().SetParent(sceneFolder);
    outline->Owner().ResetLocalPose();

    // The positions come from the design, because CreateField calls this before it has made a
    // single cell.
    std::vector<int2> cells;
    for (const SlotSettings& cell : design.slots)
        cells.push_back(cell.position);
    outline->Rebuild(std::move(cells));
    return true;
}

// Makes the missing neighbours on the kColonySides only while CreateField runs. Afterwards
// slotTemplate_ is empty, the calls find existing cells at most, and the board keeps its shape.
void FieldAssistant::Colonize(const Handle<Slot>& slot)
{
    for (const Side side : kColonySides)
        CreateASlot(slot->position + side, slotTemplate_);
    slot->Colonize();
}

Vec3 FieldAssistant::SlotPosition(int2 position)
{
    return PlaceInCell(position, kPiecePlace);
}

Handle<Slot> FieldAssistant::CreateASlot(int2 position, const Handle<Slot>& slotTemplate)
{
    // An empty template turns the call into a mere lookup, which may give an empty handle.
    if (const Handle<Slot> existing = Slot::HasSlot(position); existing || !slotTemplate)
        return existing;

    const std::string name = fmt::format("{}x{}", position.x, position.y);
    // The background is optional: a cell is made without one when there is no template for it.
    if (slotbg_) {
        const Handle<SceneObject> background = Instantiate(slotbg_, SlotbgTrans);
        background->SetName(name);
        background->SetPosition(PlaceInCell(position, kBackgroundPlace));
    }

    const Handle<Slot> slot = Instantiate(slotTemplate, sceneFolder);
    slot->Owner().SetName("Slot_" + name);
    slot->Owner().SetPosition(SlotPosition(position));
    slot->position = position;
    // The cell has its name, place and position by now, but is entered in Slot::all only after
    // Initialize returns.
    slot->Initialize();
    return Slot::all[position] = slot;
}

Handle<ISlotContent> FieldAssistant::CreateNewContent(int elementId, const std::string& templateName,
                                                      const Handle<Slot>& slot, Vec3 positionOffset, ItemColor color,
                                                      const SlotContent* slotContent)
{
    // Without a cell nothing is emitted, so no stray piece stays behind in the scene.
    const Handle<ISlotContent> piece = slot ? EmitPiece(templateName, elementId) : nullptr;
    if (!piece)
        return {};
    // The colour goes on before Place, which relies on it when it passes over a plain chip's
    // OnSetup.
    if (!IsUnknown(color))
        ISlotContent::Repaint(piece, color);
    Place(piece, slot, positionOffset, color, slotContent);
    // slotContent is null unless the caller gave one, so implementations must cope with that.
    if (const auto drawn = piece.As<ISetRandomElementData>())
        drawn->OnSetupRandomElementInfo(slot, slotContent);
    if (piece->IsBig())
        Colonize(slot);
    return piece;
}

Handle<ISlotContent> FieldAssistant::CreateNewContent(const Handle<ISlotContent>& reference, const Handle<Slot>& slot,
                                                      Vec3 positionOffset, ItemColor color)
{
    Handle<ISlotContent> piece;
    if (!slot)
        return piece;
    // A fault in here is logged instead of reaching the caller. If Emit itself fails the result is
    // empty; if a later step fails, the result is the piece as far as it got.
    const bool made = Guard([&] {
        piece = Content::Emit(reference);
        ISlotContent::Repaint(piece, color);
        Place(piece, slot, positionOffset, color, nullptr);
        if (piece->IsBig())
            Colonize(slot);
    });
    if (!made)
        LevelRule::MatchLogError("FieldAssistant.CreateNewContent Error:{}", Faults::LastMessage());
    return piece;
}

Handle<ISlotContent> FieldAssistant::Add(const Handle<ISlotContent>& reference, Handle<Slot> slot, ItemColor color,
                                         HitReason hitReason)
{
    // Only an empty cell handle leads to the random choice; the overload for coordinates returns
    // before it gets here.
    if (!slot)
        slot = RandomSlotFor(reference);
    if (!slot)
        return {};

    // Like replaces like: a chip takes the place of a chip, a block that of a block. For any other
    // reference this stays empty and nothing is hidden.
    Handle<ISlotContent> replaced;
    if (reference.Is<IChip>())
        replaced = slot->Chip();
    else if (reference.Is<IBlock>())
        replaced = slot->Block();

    if (replaced) {
        // An uncoloured piece, or a colour given by the caller, leaves `color` as it is.
        if (IsUnknown(color) && replaced->Colored())
            color = replaced->Colored()->GetColor();
        // Set before the event, so that listeners can read the reason while the old piece is still
        // shown. A listener that fails is logged and does not stop the replacement.
        replaced->hitReason = hitReason;
        if (!Guard([&] { Project::onSlotContentPrepareToDestroy.Raise(replaced); }))
            DebugUtil::Log("Project.onSlotContentPrepareToDestroy error :{0}", Faults::LastMessage());
        replaced->Hide();
    }
    return CreateNewContent(reference, slot, kZero, color);
}

Handle<ISlotContent> FieldAssistant::Add(const Handle<ISlotContent>& reference, int2 slotCoord, ItemColor color)
{
    const Handle<Slot> slot = Slot::HasSlot(slotCoord);
    // Must return here when there is no cell, since the other overload would take an empty handle
    // as a request for a random one.
    return slot ? Add(reference, slot, color) : nullptr;
}

void FieldAssistant::RemoveField()
{
    // The live pieces are dealt with first, while the folder that holds them still exists.
    ILiveContent::KillEverything();
    Destroy(sceneFolder);
    // The backgrounds are not under sceneFolder, so they need a Destroy of their own.
    if (SlotbgTrans) {
        DebugUtil::LogError("remove slot bg");
        Destroy(SlotbgTrans);
    }
}

void FieldAssistant::RemoveBooster()
{
    // Takes the first booster found below the folder and destroys its whole object, not just the
    // component. Does nothing once the folder is gone.
    if (const auto booster = sceneFolder ? sceneFolder->GetComponentInChildren<IBooster>() : nullptr)
        Destroy(booster->OwnerHandle());
}

} // namespace lorimel
