#pragma once

#include "engine/object/Listed.h"

namespace lorimel {

/// A rectangle, in its object's own space, that point queries can find.
class BoxCollider2D final : public Listed<BoxCollider2D> {
    LORIMEL_DESCRIBE(BoxCollider2D, Component, offset_, size_)

public:
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    /// Edges count, so that no point falls between two neighbours.
    bool OverlapPoint(Vec2 world) const;

private:
    Vec2 offset_{0, 0};
    Vec2 size_{1, 1};
};

} // namespace lorimel
