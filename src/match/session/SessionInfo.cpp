/*
 * Keeps the state of one played level: its own copy of the design, the rule, the colour mask, the
 * goals and the score. The constructor adds the extra moves, fills the mask and then makes the
 * rule and lays out the colours. MakeCurrent publishes the finished session and takes ownership of
 * it. The move counts live on the rule, so the methods that spend or add a move change them there
 * and announce it by an event.
 */
#include "match/session/SessionInfo.h"

#include "engine/object/Scene.h"
#include "engine/preferences/Preferences.h"
#include "framework/events/EventBusManager.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/board/Project.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/session/DogAnimation.h"
#include "match/session/goals/CollectionGoal.h"
#include "match/session/rule/ColorLayout.h"
#include "match/session/tap/MatchClickRule.h"

namespace lorimel {
namespace {

constexpr char kSessionSaveKey[] = "lastSession";

Handle<LevelRule> CreateRule()
{
    // A template must carry a LevelRule, since Bake uses the result at once. Without a template
    // the tap rule is put on a new object.
    if (const Handle<SceneObject> source = TemplateAssistant::main->mactchRuleTemplate)
        return Instantiate(source)->GetComponent<LevelRule>();
    return SceneObject::Create("MatchClick")->AddComponent<MatchClickRule>();
}

} // namespace

void SessionInfo::MakeCurrent(std::unique_ptr<SessionInfo> session)
{
    static std::unique_ptr<SessionInfo> owner;
    // Redirected before the assignment below destroys the previous session, so it does not point
    // at a dead one. Passing null leaves no session current.
    current = session.get();
    owner = std::move(session);
}

void SessionInfo::RemoveSavedSession()
{
    Preferences::DeleteKey(kSessionSaveKey);
    Preferences::Save();
}

SessionInfo::SessionInfo(const LevelDesign& levelDesign) : design_(std::make_unique<LevelDesign>(levelDesign))
{
    // The exchange grants the extra moves once: a design of 25 with 3 extra starts at 28, and the
    // next session is back at 25. The sum goes into the copy, so the shared design keeps its
    // count.
    design_->movesCount += std::exchange(LevelHelper::Instance().ExtraMove, 0);
    SetMask();
    Bake();
}

SessionInfo::~SessionInfo() = default;

void SessionInfo::SetMask()
{
    // Taking the first colours of the span is valid only for a count between 0 and its size, hence
    // the clamp. Every colour taken is mapped to itself.
    const int count = std::clamp(design_->colorCount, 0, static_cast<int>(kPhysicalColors.size()));
    for (const ItemColor color : std::span{kPhysicalColors}.first(count))
        colorMask[color] = color;
}

void SessionInfo::Bake()
{
    rule = CreateRule();
    rule->Initialize();
    // Read from the copy, in which the extra moves are already included.
    rule->TotalMoves = design_->movesCount;
    rule->RemainMoves = design_->movesCount;
    activeArea_ = design_->Area();
    LayOutColors(*this);
}

int SessionInfo::Level() const
{
    return design_->number;
}

std::vector<ItemColor> SessionInfo::Colors() const
{
    std::vector<ItemColor> colors;
    for (const auto& [designed, played] : colorMask)
        colors.push_back(played);
    return colors;
}

ItemColor SessionInfo::Masked(ItemColor designed) const
{
    // A colour outside the mask is returned unchanged.
    const auto played = colorMask.Find(designed);
    return played ? *played : designed;
}

int SessionInfo::GetMovesCount() const
{
    return rule ? rule->RemainMoves : 0;
}

bool SessionInfo::BurnMove()
{
    // With nothing left to spend, no count changes and no event goes out; the caller learns it
    // from the result.
    if (OutOfLimit())
        return false;
    --rule->RemainMoves;
    // Comes after the decrement, so the warning sees the new count.
    WarnOfLastMoves();
    ++rule->UsedMoves;
    EventBusManager::Fire(EventManagerType::MoveCountChange);
    // FinishTurn later finds this mark, moves the waiting boosters to the main queue and lowers
    // it.
    if (!mSecondBooster.empty())
        WinStreekMgr::clickMatchTile = true;
    return true;
}

void SessionInfo::WarnOfLastMoves() const
{
    const PlayingMode mode = rule->GetMode();
    // Moves spent in the bonus or after the win are no cause for alarm.
    if (rule->RemainMoves > kLastMoves || mode == PlayingMode::Bonus || mode == PlayingMode::YouWin)
        return;
    EventBusManager::Fire(EventManagerType::DogAnimationChange, DogAnimation::fear);
    // The fear above is announced at every count from kLastMoves down, but the goals are noted
    // just when the count equals it.
    if (rule->RemainMoves != kLastMoves)
        return;

    std::vector<std::string> unfinished;
    for (const Handle<ILevelGoal>& goal : goals) {
        if (std::string text = goal->GetUnfinishedCount(); !text.empty())
            unfinished.push_back(std::move(text));
    }
    // Texts of 3 and 12 give 3|12. Goals with an empty text were left out above.
    LevelHelper::Instance().left5targets = fmt::format("{}", fmt::join(unfinished, "|"));
}

void SessionInfo::AddMove()
{
    ++rule->RemainMoves;
    EventBusManager::Fire(EventManagerType::MoveCountChange);
}

int SessionInfo::GetStarCount() const
{
    const std::array thresholds{design_->firstStarScore, design_->secondStarScore, design_->thirdStarScore};
    int stars = thresholds.size();
    // Goes down from three stars until a threshold is met. With 100, 200 and 300, a score of 250
    // fails the third and stops at 2; a score equal to a threshold earns its star.
    while (stars > 0 && score_ < thresholds[stars - 1])
        --stars;
    return stars;
}

void SessionInfo::AddScorePoint(int count)
{
    score_ += count;
    Project::onScoreChanged.Raise();
    // Compares with the count noted last time, so points that cross two thresholds at once raise
    // the event once.
    if (const int stars = GetStarCount(); std::exchange(starCount_, stars) != stars)
        Project::onReachedTheStar.Raise();
}

void SessionInfo::ReachTheThiedStar()
{
    // Sets the score without raising an event; GetStarCount works from it at once.
    score_ = design_->thirdStarScore;
}

bool SessionInfo::IsCompleteTarget()
{
    // Once true, the answer stays true for the whole session and the goals are not asked again. A
    // list without goals counts as complete, whereas an empty handle in it does not.
    if (!isCompleteTarget_)
        isCompleteTarget_ = std::ranges::all_of(goals, [](const auto& goal) { return goal && goal->IsComplete(); });
    return isCompleteTarget_;
}

int SessionInfo::LevelGoalRemainCollectCount(const std::string& goalName) const
{
    for (const Handle<ILevelGoal>& goal : goals) {
        if (goal->goalInfo.templateName != goalName)
            continue;
        // The first goal of that name decides. With 12 of 30 collected it gives 18. A goal of
        // another kind gives 0, as does an unknown name, so 0 alone does not prove a finished
        // goal.
        const Handle<CollectionGoal> collection = goal.As<CollectionGoal>();
        return collection ? collection->totalCount - collection->collectCount : 0;
    }
    return 0;
}

} // namespace lorimel
