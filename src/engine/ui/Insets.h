#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/core/Math.h"

namespace lorimel {

struct ReadContext;

/// Distances inwards from a rectangle's edges. JSON gives one number for all, [horizontal, vertical], or
/// [left, bottom, right, top].
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromCorners(rect.Min() + Low(), rect.Max() - High()); }

    void ReadJson(const Json& json, const ReadContext& context);
    void WriteJson(Json& json) const;
};

} // namespace lorimel
