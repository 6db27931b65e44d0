#include "match/session/bot/BareMatch.h"

#include "debug/DebugConfig.h"
#include "engine/core/Random.h"
#include "engine/object/Scene.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelsManager.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/Bot.h"
#include "match/session/tap/MatchClickRule.h"

namespace lorimel {
namespace {

constexpr int kFramesASecond = 60;
/// The budget between two taps, which the bonus after the last one has to fit into as well.
constexpr int kMostFramesWithoutAMove = 180 * kFramesASecond;
/// For so long after the last move, a piece that arrives late may still turn the loss into a win.
constexpr int kFramesUntilLossIsFinal = 2 * kFramesASecond;

} // namespace

BareMatch::BareMatch(std::function<void()> runFrame) : runFrame_(std::move(runFrame))
{
    DebugConfig::Instance().hideGuide = true;
    TemplateAssistant::buildsMenu = false;
    Scene::Load("Game");
    runFrame_();
}

void BareMatch::Start(const LevelDesign& design, std::uint64_t seed) const
{
    SessionAssistant::main->Quit();
    // What is left of the last level goes at the end of a frame.
    runFrame_();
    LevelHelper::Instance().Reset();
    Random::Seed(seed);
    LevelsManager::Instance().StartLevel(design);
}

Playthrough BareMatch::PlayOut(End end) const
{
    const Handle<MatchClickRule> rule = SessionInfo::current->rule.As<MatchClickRule>();
    const int knownFaults = Faults::Count();
    Bot bot;
    Playthrough attempt;
    int framesWithoutAMove = 0;
    int framesLost = 0;
    while (Faults::Count() == knownFaults && framesWithoutAMove++ < kMostFramesWithoutAMove) {
        runFrame_();
        ++attempt.frames;

        const PlayingMode mode = rule->GetMode();
        framesLost = mode == PlayingMode::YouLose ? framesLost + 1 : 0;
        if (mode == PlayingMode::YouWin || (end == End::AtGoals && rule->targetIsReached)) {
            attempt.outcome = Playthrough::Outcome::Won;
            break;
        }
        if (framesLost > kFramesUntilLossIsFinal || rule->gameFailedAfterShuffle) {
            attempt.outcome = Playthrough::Outcome::Lost;
            break;
        }

        if (const Handle<Slot> cell = bot.WatchBoard() ? bot.ChooseCell() : nullptr) {
            rule->Tap(cell);
            if (std::exchange(attempt.moves, rule->UsedMoves) != rule->UsedMoves)
                framesWithoutAMove = 0;
        }
    }
    return attempt;
}

} // namespace lorimel
