#include "framework/application/Game.h"

#include "engine/core/Checked.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "match/board/MatchTinyGame.h"

namespace lorimel {

void Game::Init()
{
    tinyGame_ = std::make_unique<MatchTinyGame>();
    InitSubSystems(subSystemManager_);
}

void Game::Update()
{
    subSystemManager_.Update(Time::Delta());
}

void Game::ChangeState(FSMState<Game>& newState)
{
    if (!IsIn(newState))
        Log::Info("The game enters {}", PlainName(typeid(newState)));
    fsm_.ChangeState(&newState);
}

ITinyGame& Game::GetTinyGame() const
{
    return *Checked{tinyGame_.get()};
}

} // namespace lorimel
