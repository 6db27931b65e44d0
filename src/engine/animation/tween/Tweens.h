#pragma once

#include "engine/animation/tween/Path.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Color.h"
#include "engine/object/Component.h"

namespace lorimel {

/// A scene object or a component, in whatever form the caller holds it.
class TweenTarget {
public:
    template <class T>
    TweenTarget(const Handle<T>& handle) : object_(handle)
    {
    }
    TweenTarget(Object* object) : object_(object) {}
    TweenTarget(Object& object) : object_(&object) {}

    const Handle<Object>& Itself() const { return object_; }

    /// The scene object, or the one that carries the component.
    Handle<SceneObject> Node() const;

private:
    Handle<Object> object_;
};

/// `Whole` turns through the full difference of the angles, even when that is many times round.
enum class Turn { Shortest, Whole };

/// Starts tweens. Each reads its starting value when its delay is over; several may drive one property, and then
/// the latest wins. An empty or dead target gives an empty tween.
///
///     Tweens::Scale(panel, 1, 0.5f).Eased(Ease::OutBack).OnComplete([this] { Open(); });
///     co_yield Tweens::Move(coin, counter->Position(), 0.8f);
///
/// Tweens of the pose are bound to the scene object, the others to the target as given. Only OnKill runs once that
/// is dead, so a callback needs WhileAlive only for other objects.
namespace Tweens {

Tween Move(const TweenTarget& target, Vec3 to, float seconds);
Tween MoveX(const TweenTarget& target, float to, float seconds);
Tween MoveY(const TweenTarget& target, float to, float seconds);
Tween LocalMove(const TweenTarget& target, Vec3 to, float seconds);
Tween LocalMoveX(const TweenTarget& target, float to, float seconds);
Tween LocalMoveY(const TweenTarget& target, float to, float seconds);
Tween AnchoredMove(const TweenTarget& target, Vec2 to, float seconds);
Tween AnchoredMoveX(const TweenTarget& target, float to, float seconds);
Tween AnchoredMoveY(const TweenTarget& target, float to, float seconds);

/// From where the target stands through all the points, at an even speed before easing.
Tween FollowPath(const TweenTarget& target, std::vector<Vec3> points, float seconds, PathType type);
Tween FollowLocalPath(const TweenTarget& target, std::vector<Vec3> points, float seconds, PathType type);

Tween Scale(const TweenTarget& target, Vec3 to, float seconds);
Tween Scale(const TweenTarget& target, float to, float seconds);
Tween Rotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// These swing about the starting value, and die down to it.
Tween PunchScale(const TweenTarget& target, float strength, float seconds, int swings = 3);
Tween PunchPosition(const TweenTarget& target, Vec3 strength, float seconds, int swings = 3);
Tween PunchRotation(const TweenTarget& target, Vec3 degrees, float seconds, int swings = 3);
Tween Shake(const TweenTarget& target, float strength, float seconds);

/// The alpha of a group, or of the colour of an image, label or sprite.
Tween Fade(const TweenTarget& target, float alpha, float seconds);
Tween Tint(const TweenTarget& target, Color color, float seconds);

/// Any described number or vector: `Field(image, "fillAmount", 1, 0.5f)`. Throws when there is no such field.
Tween Field(const TweenTarget& target, std::string_view name, float to, float seconds);
Tween Field(const TweenTarget& target, std::string_view name, Vec2 to, float seconds);

/// Hands the eased progress to `write`. This and the next two have no target until BoundTo gives them one.
Tween Progress(float seconds, std::function<void(float)> write);

/// A float, vector or colour; an int is rounded.
template <class T, class Write>
Tween Value(T from, T to, float seconds, Write write)
{
    return Progress(seconds, [=](float t) mutable {
        if constexpr (std::is_integral_v<T>)
            write(static_cast<T>(from + std::llrint(static_cast<double>(to - from) * t)));
        else
            write(t == 1 ? to : LerpUnclamped(from, to, t));
    });
}

/// In game time, unless made Unscaled.
Tween DelayedCall(float seconds, Tween::Callback callback);

/// These reach the tweens bound to exactly this object or component, but not those inside sequences.
void Kill(const TweenTarget& target);
void Complete(const TweenTarget& target);
void Pause(const TweenTarget& target);
void Resume(const TweenTarget& target);
bool IsTweening(const TweenTarget& target);
void KillAll();

} // namespace Tweens

} // namespace lorimel
