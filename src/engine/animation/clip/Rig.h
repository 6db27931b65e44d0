#pragma once

#include "engine/animation/clip/AnimationClip.h"

#include <deque>

namespace lorimel {

/// The properties that clips have touched in one object's tree, each with the value that it has at rest: the last
/// one that was not written by a clip.
class Rig {
public:
    /// Finds the clip's properties under `root`; one that is missing is warned of and left out.
    /// The clip's values will fade in from the present pose as the weight of Pose goes from 0 to 1.
    void Bind(SceneObject& root, const AnimationClip& clip);

    /// `clip` must be the one last bound.
    void Pose(const AnimationClip& clip, float time, float weight);

    /// Marks the properties of the clip last bound, or all, to go back to rest unless the next clip keys them.
    void ReleaseClip();
    void ReleaseAll();

    /// Puts the marked properties back at once.
    void Settle();

private:
    struct Joint {
        std::string path;
        std::string name;
        std::optional<Property> property;
        PropertyValue rest;
        PropertyValue written;
        PropertyValue fadeFrom;
        PropertyValue wanted;
        bool released = false;
        bool keyed = false;

        /// Takes over as the rest value whatever someone else has written since.
        void NoticeOutsideChanges();
        void Write(const PropertyValue& value);
    };

    std::size_t JointOf(SceneObject& root, const AnimationClip& clip, const AnimationClip::Track& track);

    std::deque<Joint> joints_;
    std::vector<std::size_t> jointOfTrack_;
};

} // namespace lorimel
