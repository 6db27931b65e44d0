/*
 * Builds tweens that move, turn, scale or recolour scene objects and drive named properties. The
 * calls for these pick a pose or property and hand it to one of the Drive helpers, which wrap a
 * starter in a TweenRun. When the delay is over the starter reads the present value and returns
 * the writer, which then runs with the eased progress. Drive binds its tween to the scene object
 * and DriveProperty to the target as passed, which decides what Kill, Pause and the other calls by
 * target will find.
 */
#include "engine/animation/tween/Tweens.h"

#include "engine/animation/Property.h"
#include "engine/animation/tween/TweenRun.h"

namespace lorimel {

// A component stands for the scene object that owns it.
Handle<SceneObject> TweenTarget::Node() const
{
    const Handle<Component> component = object_.As<Component>();
    return component ? component->OwnerHandle() : object_.As<SceneObject>();
}

namespace Tweens {

namespace {

constexpr float kFullTurn = 360;
constexpr Vec2 kShakeHertz{13, 17};

constexpr glm::bvec4 kAllAxes{true, true, true, true};
constexpr glm::bvec4 kOnlyX{true, false, false, false};
constexpr glm::bvec4 kOnlyY{false, true, false, false};
constexpr glm::bvec4 kXAndY{true, true, false, false};

/// One of a scene object's vectors.
struct Pose {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Pose kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Pose kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Pose kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Pose kEuler{&SceneObject::Euler, &SceneObject::SetEuler};
constexpr Pose kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};

/// `plan` takes the starting value, and gives the function from progress to value.
template <class Plan>
Tween Drive(const TweenTarget& target, Pose pose, float seconds, Plan plan, glm::bvec4 axes = kAllAxes)
{
    const Handle<SceneObject> node = target.Node();
    // An empty tween ignores further calls, so callers can still chain on it.
    if (!node)
        return {};
    const auto start = [=]() -> TweenRun::Writer {
        // `plan` is called once and its result kept for all loops. The pose is read afresh at each
        // write and only the chosen axes replaced, so MoveX and MoveY can run on one object
        // together.
        return [=, valueAt = plan(std::invoke(pose.get, *node))](float t) {
            std::invoke(pose.set, *node, glm::mix(std::invoke(pose.get, *node), valueAt(t), glm::bvec3{axes}));
        };
    };
    // Show checks the bound target before it calls the writer, which uses the node without a test
    // of its own.
    return Tween{TweenRun::Start(seconds, start)}.BoundTo(node);
}

/// Lands exactly on `to`, whatever the rounding.
template <class Vector>
auto Between(Vector from, Vector to)
{
    // Progress outside 0 to 1 carries past the ends, as an overshooting ease needs.
    return [=](float t) { return t == 1 ? to : LerpUnclamped(from, to, t); };
}

Tween DriveTo(const TweenTarget& target, Pose pose, Vec3 to, float seconds, glm::bvec4 axes = kAllAxes)
{
    return Drive(target, pose, seconds, [=](Vec3 from) { return Between(from, to); }, axes);
}

Tween DrivePath(const TweenTarget& target, Pose pose, std::vector<Vec3> points, float seconds, PathType type)
{
    return Drive(target, pose, seconds, [points = std::move(points), type](Vec3 from) {
        std::vector<Vec3> route = points;
        // The present position becomes the first point unless the route starts there already, as a
        // doubled point would bend a CatmullRom curve. With no points at all the route is just
        // that position, and the object stays put.
        if (route.empty() || !Approximately(1 + glm::distance(from, route.front()), 1))
            route.insert(route.begin(), from);
        return [path = Path{route, type}](float t) { return path.At(t); };
    });
}

Tween DriveTurn(const TweenTarget& target, Pose pose, Vec3 degrees, float seconds, Turn turn)
{
    return Drive(target, pose, seconds, [=](Vec3 from) {
        // From 10 to 350 the difference of 340 rounds to one whole turn, so Shortest heads for -10
        // and turns by 20 degrees. Any other Turn goes the full 340.
        const Vec3 wholeTurns = turn == Turn::Shortest ? glm::round((degrees - from) / kFullTurn) : kZero;
        return Between(from, degrees - wholeTurns * kFullTurn);
    });
}

/// `swing` gives the displacement, which dies down evenly.
template <class Swing>
Tween DriveSwing(const TweenTarget& target, Pose pose, float seconds, Swing swing)
{
    // At progress 1 the factor is 0, so the object ends where it was at the start.
    const auto plan = [=](Vec3 rest) { return [=](float t) { return rest + swing(t) * (1 - t); }; };
    // The default ease would stretch the waves unevenly.
    return Drive(target, pose, seconds, plan).Eased(Ease::Linear);
}

Tween DrivePunch(const TweenTarget& target, Pose pose, Vec3 strength, float seconds, int swings)
{
    // A swing is half a wave. With 3 swings, a sixth of the way gives 5/6 of the strength, and
    // halfway gives half of it the other way.
    return DriveSwing(target, pose, seconds,
                      [=](float t) { return strength * std::sin(t * kPi * static_cast<float>(swings)); });
}

Tween DriveProperty(const TweenTarget& target, std::string_view name, Vec4 to, float seconds, glm::bvec4 axes)
{
    if (!target.Itself())
        return {};
    // A component's own property goes before one of the same name on its scene object.
    const Handle<Component> component = target.Itself().As<Component>();
    std::optional<Property> found = component ? Property::Find(*component, name) : std::nullopt;
    if (!found)
        found = Property::Find(*target.Node(), name);
    // Thrown by the call itself, not later when the tween starts.
    if (!found)
        throw std::logic_error(target.Node()->Path() + " has no " + std::string{name} + " to tween");

    const auto start = [=, property = *found]() -> TweenRun::Writer {
        return [=, valueAt = Between(std::get<Vec4>(property.Get()), to)](float t) {
            property.Set(glm::mix(std::get<Vec4>(property.Get()), valueAt(t), axes));
        };
    };
    return Tween{TweenRun::Start(seconds, start)}.BoundTo(target.Itself());
}

// Steps of a sequence are not found, since Of leaves out adopted runs. The list is a copy, so
// callbacks may start or kill tweens during the loop.
void ForEachOf(const TweenTarget& target, void (Tween::*action)() const)
{
    for (const Tween& tween : TweenRun::Of(target.Itself()))
        (tween.*action)();
}

} // namespace

Tween Move(const TweenTarget& target, Vec3 to, float seconds)
{
    return DriveTo(target, kPosition, to, seconds);
}

Tween MoveX(const TweenTarget& target, float to, float seconds)
{
    return DriveTo(target, kPosition, Vec3{to}, seconds, kOnlyX);
}

Tween MoveY(const TweenTarget& target, float to, float seconds)
{
    return DriveTo(target, kPosition, Vec3{to}, seconds, kOnlyY);
}

Tween LocalMove(const TweenTarget& target, Vec3 to, float seconds)
{
    return DriveTo(target, kLocalPosition, to, seconds);
}

Tween LocalMoveX(const TweenTarget& target, float to, float seconds)
{
    return DriveTo(target, kLocalPosition, Vec3{to}, seconds, kOnlyX);
}

Tween LocalMoveY(const TweenTarget& target, float to, float seconds)
{
    return DriveTo(target, kLocalPosition, Vec3{to}, seconds, kOnlyY);
}

Tween AnchoredMove(const TweenTarget& target, Vec2 to, float seconds)
{
    // Passing the node keeps a component's own "position" from being chosen.
    return DriveProperty(target.Node(), "position", Vec4{to, 0, 0}, seconds, kXAndY);
}

Tween AnchoredMoveX(const TweenTarget& target, float to, float seconds)
{
    return DriveProperty(target.Node(), "position", Vec4{to}, seconds, kOnlyX);
}

Tween AnchoredMoveY(const TweenTarget& target, float to, float seconds)
{
    return DriveProperty(target.Node(), "position", Vec4{to}, seconds, kOnlyY);
}

Tween FollowPath(const TweenTarget& target, std::vector<Vec3> points, float seconds, PathType type)
{
    return DrivePath(target, kPosition, std::move(points), seconds, type);
}

Tween FollowLocalPath(const TweenTarget& target, std::vector<Vec3> points, float seconds, PathType type)
{
    return DrivePath(target, kLocalPosition, std::move(points), seconds, type);
}

Tween Scale(const TweenTarget& target, Vec3 to, float seconds)
{
    return DriveTo(target, kScale, to, seconds);
}

Tween Scale(const TweenTarget& target, float to, float seconds)
{
    return Scale(target, Vec3{to}, seconds);
}

Tween Rotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn)
{
    return DriveTurn(target, kEuler, degrees, seconds, turn);
}

Tween LocalRotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn)
{
    return DriveTurn(target, kLocalEuler, degrees, seconds, turn);
}

Tween PunchScale(const TweenTarget& target, float strength, float seconds, int swings)
{
    return DrivePunch(target, kScale, Vec3{strength}, seconds, swings);
}

Tween PunchPosition(const TweenTarget& target, Vec3 strength, float seconds, int swings)
{
    return DrivePunch(target, kLocalPosition, strength, seconds, swings);
}

Tween PunchRotation(const TweenTarget& target, Vec3 degrees, float seconds, int swings)
{
    return DrivePunch(target, kLocalEuler, degrees, seconds, swings);
}

// `t * seconds` is the time passed, so a longer shake has more waves, not slower ones: half a
// second gives 6.5 along x and 8.5 along y.
Tween Shake(const TweenTarget& target, float strength, float seconds)
{
    // Two waves that never fall into step look random, and draw on no generator.
    return DriveSwing(target, kLocalPosition, seconds,
                      [=](float t) { return Vec3{glm::sin(kShakeHertz * (2 * kPi * t * seconds)) * strength, 0}; });
}

Tween Fade(const TweenTarget& target, float alpha, float seconds)
{
    return Field(target, "alpha", alpha, seconds);
}

Tween Tint(const TweenTarget& target, Color color, float seconds)
{
    return DriveProperty(target, "color", {color.r, color.g, color.b, color.a}, seconds, kAllAxes);
}

Tween Field(const TweenTarget& target, std::string_view name, float to, float seconds)
{
    return DriveProperty(target, name, Vec4{to}, seconds, kAllAxes);
}

Tween Field(const TweenTarget& target, std::string_view name, Vec2 to, float seconds)
{
    return DriveProperty(target, name, Vec4{to, 0, 0}, seconds, kXAndY);
}

Tween Progress(float seconds, std::function<void(float)> write)
{
    // The starter hands back `write` itself. There is no target, so the tween does not end with an
    // object unless BoundTo gives it one.
    return Tween{TweenRun::Start(seconds, [write = std::move(write)] { return write; })};
}

Tween DelayedCall(float seconds, Tween::Callback callback)
{
    // An empty run whose end is the call; killed before then, it makes no call.
    return Tween{TweenRun::Start(seconds)}.OnComplete(std::move(callback));
}

void Kill(const TweenTarget& target)
{
    ForEachOf(target, &Tween::Kill);
}

void Complete(const TweenTarget& target)
{
    ForEachOf(target, &Tween::Complete);
}

void Pause(const TweenTarget& target)
{
    ForEachOf(target, &Tween::Pause);
}

void Resume(const TweenTarget& target)
{
    ForEachOf(target, &Tween::Resume);
}

bool IsTweening(const TweenTarget& target)
{
    // Paused tweens do not count.
    return std::ranges::any_of(TweenRun::Of(target.Itself()), &Tween::IsPlaying);
}

void KillAll()
{
    // All gives a copy, so tweens started by an OnKill callback live on.
    for (const Tween& tween : TweenRun::All())
        tween.Kill();
}

} // namespace Tweens

} // namespace lorimel
