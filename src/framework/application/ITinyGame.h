#pragma once

namespace lorimel {

/// The match module as the application's states see it.
class ITinyGame {
public:
    virtual ~ITinyGame() = default;

    virtual void Init() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual int GetCurrentLevel() const = 0;
};

} // namespace lorimel
