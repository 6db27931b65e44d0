#pragma once

#include "framework/application/SubSystem.h"

namespace lorimel {

/// Holds the place of analytics among the subsystems. The uploader starts by itself, with the first event.
class BISubSystem final : public SubSystem, public IInitable {
public:
    void Init() override {}
    void Release() override {}
};

} // namespace lorimel
