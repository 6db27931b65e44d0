#pragma once

#include "framework/application/SubSystem.h"

namespace lorimel {

/// Starts the SDK's account manager, once the save is there.
class AccountSubSystem final : public SubSystem, public IInitable {
public:
    void Init() override;
    void Release() override {}
};

} // namespace lorimel
