#pragma once

#include "framework/application/Main.h"

namespace lorimel {

/// This game's boot component. The native side may call its methods by name, on the object "Main".
class MyMain final : public Main {
    LORIMEL_DESCRIBE(MyMain, Component, LaterOneDay, LaterOneMonth, RateUsNow, OnPrivacyAccepted, OnPrivacyRefused)

public:
    /// The player put off rating the game.
    void LaterOneDay();
    void LaterOneMonth();

    // The windows that asked deal with these answers.
    void RateUsNow() {}
    void OnPrivacyAccepted(const std::string&) {}
    void OnPrivacyRefused(const std::string&) {}

private:
    std::unique_ptr<lorimel::Game> CreateGame() override;
};

} // namespace lorimel
