#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// An invisible rectangle on the match screen: the room between the bars, in which the board is shown.
class FieldArea final : public Component {
public:
    /// Empty when the scene has none.
    static Handle<FieldArea> Main();

    /// Reads the three values below from the layout as it is now.
    void UpdateParameters();

    /// In canvas units: its middle as seen from its parent's, its size, and its parent's size.
    static inline Vec2 position{0, 0};
    static inline Vec2 size{0, 0};
    static inline Vec2 screen_size{0, 0};

private:
    void OnCreate() override;

    static inline Handle<FieldArea> main_;
};

} // namespace lorimel
