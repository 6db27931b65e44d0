/*
 * Writes the values of a clip's tracks to the properties under an object, and puts them back to
 * rest afterwards. Bind matches tracks to joints, which stay in the rig from clip to clip, and
 * Pose then works out and writes a value for those that are keyed or released. To change clips,
 * ReleaseClip has to come before Bind, which overwrites the keyed marks that it reads.
 */
#include "engine/animation/clip/Rig.h"

#include "engine/core/Log.h"

namespace lorimel {

namespace {

using Track = AnimationClip::Track;

constexpr float kFullTurn = 360;

// Lays one track over `wanted`, changing only the track's axes, so several tracks can share a
// property. With a rest of 2 and a track value of 3, Add gives 5 and Multiply gives 6.
void Layer(PropertyValue& wanted, const Track& track, float time, const PropertyValue& rest)
{
    PropertyValue value = track.At(time);
    auto* numbers = std::get_if<Vec4>(&value);
    if (numbers && std::holds_alternative<Vec4>(wanted)) {
        if (track.mode == Track::Mode::Add)
            *numbers += std::get<Vec4>(rest);
        else if (track.mode == Track::Mode::Multiply)
            *numbers *= std::get<Vec4>(rest);
        *numbers = glm::mix(std::get<Vec4>(wanted), *numbers, track.axes);
    }
    wanted = std::move(value);
}

PropertyValue Fade(const PropertyValue& from, const PropertyValue& to, float weight, const std::string& name)
{
    if (weight >= 1 || name == "active" || !std::holds_alternative<Vec4>(from) || !std::holds_alternative<Vec4>(to))
        return to;
    Vec4 change = std::get<Vec4>(to) - std::get<Vec4>(from);
    // Takes the short way round: from 350 to 10 the change of -340 becomes 20, so half weight
    // gives 360, not 180.
    if (name == "rotation")
        change -= glm::round(change / kFullTurn) * kFullTurn;
    return std::get<Vec4>(from) + change * weight;
}

} // namespace

void Rig::Joint::NoticeOutsideChanges()
{
    const PropertyValue present = property->Get();
    // Number by number: if 1, 2 was written and 5, 2 is found, only the first rest value changes,
    // to 5.
    if (const auto* numbers = std::get_if<Vec4>(&present))
        rest = glm::mix(std::get<Vec4>(rest), *numbers, glm::notEqual(*numbers, std::get<Vec4>(written)));
    else if (present != written)
        rest = present;
    written = present;
}

void Rig::Joint::Write(const PropertyValue& value)
{
    if (value == written)
        return;
    property->Set(value);
    // Read back, since angles and whole numbers do not keep what they are given.
    written = property->Get();
}

std::size_t Rig::JointOf(SceneObject& root, const AnimationClip& clip, const Track& track)
{
    const auto known = std::ranges::find_if(
        joints_, [&](const Joint& joint) { return joint.path == track.path && joint.name == track.property; });
    if (known != joints_.end())
        return known - joints_.begin();

    // A missing property gets a joint too, which keeps one index per track and warns only once.
    Joint& joint = joints_.emplace_back(track.path, track.property);
    if (const Handle<SceneObject> object = track.path.empty() ? Handle{&root} : root.Find(track.path))
        joint.property = Property::Find(*object, track.property);
    if (joint.property)
        joint.rest = joint.written = joint.property->Get();
    else
        Log::Warning("{}: clip {} finds no {}:{}", root.Path(), clip.Name(), track.path, track.property);
    return joints_.size() - 1;
}

void Rig::Bind(SceneObject& root, const AnimationClip& clip)
{
    jointOfTrack_.clear();
    for (const Track& track : clip.Tracks())
        jointOfTrack_.push_back(JointOf(root, clip, track));
    for (Joint& joint : joints_) {
        joint.keyed = false;
        if (joint.property)
            joint.fadeFrom = joint.property->Get();
    }
    for (const std::size_t index : jointOfTrack_)
        joints_[index].keyed = true;
}

void Rig::Pose(const AnimationClip& clip, float time, float weight)
{
    const auto moves = [](const Joint& joint) { return joint.property && (joint.keyed || joint.released); };
    for (Joint& joint : joints_) {
        if (moves(joint)) {
            joint.NoticeOutsideChanges();
            // A released joint starts from rest; otherwise axes without a track hold what was last
            // written.
            joint.wanted = joint.released ? joint.rest : joint.written;
        }
    }
    for (std::size_t i = 0; i < clip.Tracks().size(); ++i) {
        Joint& joint = joints_[jointOfTrack_[i]];
        if (joint.property)
            Layer(joint.wanted, clip.Tracks()[i], time, joint.rest);
    }
    // By index: switching an object on runs game code.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        if (Joint& joint = joints_[i]; moves(joint)) {
            // At full weight the joint lands on its target, and one that is released but not keyed
            // is left alone from then on.
            joint.released = joint.released && weight < 1;
            joint.Write(Fade(joint.fadeFrom, joint.wanted, weight, joint.name));
        }
    }
}

void Rig::ReleaseClip()
{
    for (Joint& joint : joints_)
        joint.released = joint.released || joint.keyed;
}

void Rig::ReleaseAll()
{
    for (Joint& joint : joints_)
        joint.released = true;
}

void Rig::Settle()
{
    for (Joint& joint : joints_)
        joint.keyed = false;
    // With no joint keyed and no tracks, full weight sends the released ones straight to rest.
    Pose(AnimationClip{}, 0, 1);
}

} // namespace lorimel
