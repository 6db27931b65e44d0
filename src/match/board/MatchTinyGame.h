#pragma once

#include "framework/application/ITinyGame.h"

namespace lorimel {

/// The match module's adapter for the application's states. Its scene does its own setting up and clearing away.
class MatchTinyGame final : public ITinyGame {
public:
    void Init() override {}
    void Enter() override {}
    void Exit() override {}
    int GetCurrentLevel() const override;
};

} // namespace lorimel
