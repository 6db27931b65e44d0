#pragma once

#include "framework/application/FSM.h"
#include "framework/application/ITinyGame.h"
#include "framework/application/SubSystemManager.h"

namespace lorimel {

/// The application object: the subsystems, the machine of application states and the match module's adapter.
class Game {
public:
    virtual ~Game() = default;

    void Init();
    void Start() { subSystemManager_.Start(); }
    void Update();
    void OnApplicationPause(bool pauseStatus) { subSystemManager_.OnApplicationPause(pauseStatus); }
    void Release() { subSystemManager_.Release(); }

    void ChangeState(FSMState<Game>& newState);
    bool IsIn(const FSMState<Game>& state) const { return fsm_.CurrentState() == &state; }
    FSM<Game>& Fsm() { return fsm_; }

    ITinyGame& GetTinyGame() const;

protected:
    virtual void InitSubSystems(SubSystemManager& manager) = 0;

private:
    SubSystemManager subSystemManager_;
    FSM<Game> fsm_{*this};
    std::unique_ptr<ITinyGame> tinyGame_;
};

} // namespace lorimel
