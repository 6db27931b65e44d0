#pragma once

namespace lorimel {

class RectTransform;

class RectTransformExtension {
public:
    /// Lays `to` out in its parent as `from` is in its own.
    static void CopyPositionFrom(RectTransform& to, const RectTransform& from);
};

} // namespace lorimel
