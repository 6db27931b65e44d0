#pragma once

#include "engine/object/Handle.h"
#include "match/board/ItemColor.h"

#include <memory>
#include <vector>

namespace lorimel {

class SceneObject;
class Slot;

/// The light show of a colour bomb: the spinning orb, its beams, and the glow on each chip that one has reached.
/// All of it goes out with this object.
class ColorBeams {
public:
    ColorBeams(Handle<Slot> anchor, ItemColor color);
    ColorBeams(const ColorBeams&) = delete;
    ~ColorBeams() { Clear(); }

    void ThrowAt(const Handle<Slot>& target);
    void Clear();

private:
    using Effects = std::vector<Handle<SceneObject>>;

    static void Impact(const Handle<Slot>& target, ItemColor color, Effects& shown);

    Handle<Slot> anchor_;
    ItemColor color_;
    /// Shared with the beams that are still on their way.
    std::shared_ptr<Effects> shown_ = std::make_shared<Effects>();
};

} // namespace lorimel
