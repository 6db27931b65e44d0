#pragma once

#include "engine/core/Checked.h"
#include "match/board/content/HitReason.h"
#include "match/board/content/ILiveContent.h"
#include "match/board/content/Roles.h"

#include <optional>

namespace lorimel {

class ContentAnimator;
class IChipModifier;
class IEffect;
class SpriteRenderer;

/// A piece that a cell holds. It takes hits according to its roles (Roles.h), and dies through one routine.
class ISlotContent : public ILiveContent {
    LORIMEL_DESCRIBE(ISlotContent, ILiveContent, shortName, size, sign, elementId, Direction, destroyCompleteEffectName)

public:
    enum class GenerateType { Common, Mix, Bonus };

    void Initialize() override;
    void OnKill() override;

    /// Puts the piece into its cell while the board is built.
    virtual void Setup(const Handle<Slot>& target, const SlotContent& content);

    /// Takes a layer off, or destroys the piece. Gives the score.
    virtual int Hit(HitReason reason, const Handle<ILiveContent>& from = {}, bool ancestor = false);

    /// What a last hit starts: announces the piece's end, plays `IDestroyable::Destroying`, and frees the cell.
    Routine DestroyRoutine();
    virtual bool IsDestroying() const { return destroying_; }

    /// Removes the piece at once and without a word.
    void Hide() { Kill(); }

    virtual void OnPress() { PlayClip("Press"); }
    virtual void OnUnpress() { PlayClip("Unpress"); }
    void InvalidClick() { PlayClip("Pressed"); }
    void ShowCanClickTip();
    virtual void HideCanClickTip();
    /// Does nothing when the piece has no such clip.
    void PlayClip(const std::string& name);

    virtual void OnStartDestroying() {}
    virtual void OnEndDestroying() {}
    virtual void OnCreateDestroyingEffect(const Handle<IEffect>& effect) {}
    virtual void PlayDestroyCompleteEffect(const Handle<Slot>& at) {}
    virtual std::string GetGoalIconName(const std::string& goalIconName) const { return goalIconName; }
    /// Where the icon that a goal sends for it at once sets off.
    virtual Vec3 GoalIconStart() const { return Owner().Position(); }

    /// Whether it is in a cell that is in play.
    bool IsActiveContent() const;

    /// The piece in a role, or nothing. Cheaper than a cast.
    Checked<ILayered> Layered() const { return Roles().layered; }
    Checked<IDestroyable> Destroyable() const { return Roles().destroyable; }
    Checked<IColored> Colored() const { return Roles().colored; }
    Checked<IBomb> Bomb() const { return Roles().bomb; }
    bool IsBig() const { return Roles().big; }

    /// The cover that it carries.
    const Handle<IChipModifier>& ChipModifier() const { return chipModifier_; }
    void SetChipModifier(const Handle<IChipModifier>& cover);

    /// Gives a coloured piece its colour and paints its sprites. Leaves any other alone.
    static void Repaint(const Handle<ISlotContent>& coloredObject, ItemColor color);

    static void ClearLockers() { gravityLockers.clear(); }

    /// Whatever is still in the middle of destroying or striking. The level waits for these; see GravityLock.
    static inline std::vector<Handle<ILiveContent>> gravityLockers;

    Handle<Slot> slot;
    Handle<ContentAnimator> animator;
    /// The sprite of the child "Icon".
    Handle<SpriteRenderer> IconRenderer;

    std::string shortName;
    /// Free text for the template; some pieces read a number from it.
    std::string sign;
    /// When set, the piece's end calls PlayDestroyCompleteEffect.
    std::optional<std::string> destroyCompleteEffectName;

    /// Its row in the table of match elements.
    int elementId = 0;
    int size = 1;
    int birthDate = -1;
    /// The level's "direction" parameter.
    int Direction = 0;
    GenerateType generateType = GenerateType::Common;
    /// Of the last hit.
    HitReason hitReason = HitReason::Unknown;

    /// From the hit that destroys it onward.
    bool willbeDestroyed = false;
    /// While a power-up gathers it, it neither falls nor matches.
    bool otherMoving = false;
    /// It ends as part of a power-up, and not in a burst of its own.
    bool combinating = false;

protected:
    bool destroying_ = false;

private:
    struct RoleSet {
        ILayered* layered;
        IDestroyable* destroyable;
        IColored* colored;
        IBomb* bomb;
        bool big;
    };

    const RoleSet& Roles() const { return roles_ ? *roles_ : FindRoles(); }
    const RoleSet& FindRoles() const;
    void AnnounceDestroyed();

    Handle<IChipModifier> chipModifier_;
    mutable std::optional<RoleSet> roles_;
};

} // namespace lorimel
