/*
 * Replaces one level session by another, clears everything away on quitting and drives the refill
 * of the columns. A new session becomes current only after the old routines have stopped and the
 * old rule has been destroyed, and then its rule runs. The refill is started separately and polls
 * whichever session is current, until the routines are stopped.
 */
#include "match/session/SessionAssistant.h"

#include "engine/object/Scene.h"
#include "match/board/Project.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/flow/LevelsManager.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/tap/MatchClickRuleHelper.h"

namespace lorimel {
namespace {

constexpr Seconds kBetweenRefills{0.02};

} // namespace

void SessionAssistant::Initialize()
{
    const std::shared_ptr<LevelDesign> design = LevelsManager::Instance().CurrLevelDesign();
    if (!design)
        return;
    // The scene may have been entered without a level having been started.
    if (!LevelDesign::selected)
        LevelDesign::selected = design->Clone();
    StartSession(*design);
}

void SessionAssistant::StartSession(const LevelDesign& design)
{
    StartSession(std::make_unique<SessionInfo>(design));
}

void SessionAssistant::StartSession(std::unique_ptr<SessionInfo> session)
{
    // This ends the refill loop of the last level too, so StartGenerator has to be called again
    // for the new board.
    StopAllRoutines();
    // A rule that ran on would play the new board along with the new rule.
    if (SessionInfo::current)
        Destroy(SessionInfo::current->rule);
    // Generators left from the old board would make the new ones throw on registering, since a
    // column takes just one.
    refill_.Clear();
    SessionInfo::MakeCurrent(session ? std::move(session) : std::make_unique<SessionInfo>(LevelDesign::Selected()));
    SessionInfo::current->rule->Run();
}

void SessionAssistant::Quit()
{
    StopAllRoutines();
    FieldAssistant::main->RemoveField();
    // Both events have to go out before ClearDelegates, or no listener would be left to hear them.
    Project::onLevelFailed.Raise();
    Project::onLevelEnd.Raise();
    Project::ClearDelegates();

    MatchClickRuleHelper::Clear();
    refill_.Clear();
    ILiveContent::ClearList();
    ISlotContent::ClearLockers();
    Slot::ReleaseAll();

    SessionInfo::RemoveSavedSession();
    // The session object stays current and loses only its rule, after which GetMovesCount answers
    // 0. The lowered flags keep the refill from acting on it.
    if (const Checked<SessionInfo> session = SessionInfo::current) {
        Destroy(std::exchange(session->rule, nullptr));
        session->isPlaying = false;
        session->beginGravity = false;
    }
    LevelDesign::selected = nullptr;
    LevelsManager::Instance().SetCurrLevelDesign(nullptr);
}

void SessionAssistant::registerSlotGenerator(int column, Handle<SlotGenerator> generator)
{
    refill_.Register(column, std::move(generator));
}

void SessionAssistant::StartGenerator()
{
    refill_.Begin();
    // A second call without a stop in between would set another loop running beside the first.
    StartRoutine(KeepColumnsFilled());
}

Routine SessionAssistant::KeepColumnsFilled()
{
    for (;;) {
        co_yield kBetweenRefills;
        // Fetched anew after each pause, because the session may have been replaced meanwhile and
        // a kept reference would dangle.
        const SessionInfo& session = *SessionInfo::current;
        // Nothing is filled before gravity has begun, nor while chips are combining; the loop
        // keeps running and looks again 0.02 seconds later.
        if (session.isPlaying && session.beginGravity && Enabled() && !session.rule->combinating)
            Guard([this] { refill_.Fill(); });
    }
}

} // namespace lorimel
