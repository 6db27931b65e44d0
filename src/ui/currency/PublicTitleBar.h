#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// The bar of lives, coins and stars.
// TODO(PublicTitleBar): all of it, on UICurrencyGroup.
class PublicTitleBar final : public Component {
public:
    void UpdateAllLabel() {}
};

} // namespace lorimel
