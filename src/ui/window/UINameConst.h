#pragma once

namespace lorimel {

/// The names under which windows are registered.
// TODO(UINameConst): the other names.
struct UINameConst {
    static constexpr char UIDecorationMain[] = "UIDecorationMain";
};

} // namespace lorimel
