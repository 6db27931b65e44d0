#pragma once

#include "match/board/Slot.h"
#include "match/board/scene/Content.h"

namespace lorimel {

/// Builds the board from the running session's design, puts new pieces on it during play, and clears it away.
/// Wherever a colour is asked for, Unknown leaves the choice to the piece.
class FieldAssistant final : public SceneAssistant<FieldAssistant> {
public:
    /// Makes the goals at once, and the cells and pieces a good second later.
    Routine CreateField();
    void RemoveField();
    void RemoveBooster();

    /// The cell at that position, made now if there is none yet and a template is given.
    Handle<Slot> CreateASlot(int2 position, const Handle<Slot>& slotTemplate);

    /// A piece from the named template, `positionOffset` away from its cell. Empty without a cell or a template.
    Handle<ISlotContent> CreateNewContent(int elementId, const std::string& templateName, const Handle<Slot>& slot,
                                          Vec3 positionOffset = kZero, ItemColor color = ItemColor::Unknown,
                                          const SlotContent* slotContent = nullptr);
    Handle<ISlotContent> CreateNewContent(const Handle<ISlotContent>& reference, const Handle<Slot>& slot,
                                          Vec3 positionOffset = kZero, ItemColor color = ItemColor::Unknown);

    /// Puts a copy of `reference` in place of the cell's piece of that kind, whose colour it takes unless given one.
    /// Without a cell it picks a suitable one at random, and gives nothing when there is none.
    Handle<ISlotContent> Add(const Handle<ISlotContent>& reference, Handle<Slot> slot = {},
                             ItemColor color = ItemColor::Unknown, HitReason hitReason = HitReason::Replace);
    Handle<ISlotContent> Add(const Handle<ISlotContent>& reference, int2 slotCoord,
                             ItemColor color = ItemColor::Unknown);

    template <class T>
    Handle<T> Add(const std::string& templateName, const Handle<Slot>& slot, ItemColor color = ItemColor::Unknown)
    {
        const Handle<ISlotContent> reference = Content::GetTemplate<T>(templateName, ContentType::Feature);
        return reference ? Add(reference, slot, color).template As<T>() : Handle<T>{};
    }

    template <class T>
    Handle<T> Add(const Handle<Slot>& slot, ItemColor color = ItemColor::Unknown)
    {
        return Add<T>(Content::GetTemplateName<T>(), slot, color);
    }

    template <class T>
    Handle<T> Add(int2 slotCoord, ItemColor color = ItemColor::Unknown)
    {
        const Handle<Slot> slot = Slot::HasSlot(slotCoord);
        return slot ? Add<T>(slot, color) : Handle<T>{};
    }

    /// The world position of a cell's pieces, whether or not there is a cell.
    static Vec3 SlotPosition(int2 position);

    /// Holds the cells, the goals, the outline and the effects.
    Handle<SceneObject> sceneFolder;
    /// Holds the cells' backgrounds.
    Handle<SceneObject> SlotbgTrans;

private:
    void Colonize(const Handle<Slot>& slot);
    void CreateGoals();
    /// False when the rule draws no outline.
    bool CreateOutline(const LevelDesign& design);

    Handle<SceneObject> slotbg_;
    /// Only while the board is being built.
    Handle<Slot> slotTemplate_;
};

} // namespace lorimel
