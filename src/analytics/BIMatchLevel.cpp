/*
 * Sends the shared BIMatchLevel::Info as one match-level record and then empties it for the next
 * level. Whoever fills Info must be done before Commit, because values written afterwards belong
 * to the next record.
 */
#include "analytics/BIMatchLevel.h"

#include "analytics/BIBase.h"
#include "protocol/lorimel/lorimel_bi.pb.h"

namespace lorimel {

void BIMatchLevel::Commit()
{
    proto::BiEventLorimel event;
    proto::BiEventLorimel::MatchLevel& record = *event.mutable_match_level();
    // Fields are copied one by one, so a new member of MatchLevelRecord is not reported until it
    // gets a line here.
    record.set_level_id(Info.levelId);
    record.set_level_mode(Info.levelMode);
    record.set_level_difficulty(Info.levelDifficulty);
    record.set_level_time(Info.levelTime);
    record.set_level_move(Info.levelMove);
    record.set_enter_time(Info.enterTime);
    record.set_enter_mode(Info.enterMode);
    record.set_level_start_time(Info.levelStartTime);
    record.set_level_end_time(Info.levelEndTime);
    record.set_level_result(Info.levelResult);
    record.set_player_move(Info.playerMove);
    record.set_cash(Info.cash);
    record.set_coin(Info.coin);
    record.set_boost_rocket(Info.boostRocket);
    record.set_boost_bomb(Info.boostBomb);
    record.set_boots_disco(Info.bootsDisco);
    record.set_boost_hammer(Info.boostHammer);
    record.set_boost_trolley(Info.boostTrolley);
    record.set_boost_rake(Info.boostRake);
    record.set_boost_tnt(Info.boostTnt);
    record.set_boost_play_on(Info.boostPlayOn);
    record.set_match_rocket(Info.matchRocket);
    record.set_match_bomb(Info.matchBomb);
    record.set_match_disco(Info.matchDisco);
    record.set_total_boost_used(Info.totalBoostUsed);
    record.set_total_boost_effect(Info.totalBoostEffect);
    record.set_total_boost_target(Info.totalBoostTarget);
    record.set_shuffle_time(Info.shuffleTime);
    record.set_invalid_match(Info.invalidMatch);
    record.set_is_challenge(Info.isChallenge);
    record.set_win_streak_boost(Info.winStreakBoost);
    record.set_is_one_time_event(Info.isOneTimeEvent);
    // The message has four numbered fields instead of a list, so raising kGoals alone would send
    // nothing more, and lowering it would index past the arrays. A level with two goals leaves the
    // last two pairs as empty texts.
    record.set_level_target_1(Info.levelTargets[0]);
    record.set_level_target_2(Info.levelTargets[1]);
    record.set_level_target_3(Info.levelTargets[2]);
    record.set_level_target_4(Info.levelTargets[3]);
    record.set_target_1_result(Info.targetResults[0]);
    record.set_target_2_result(Info.targetResults[1]);
    record.set_target_3_result(Info.targetResults[2]);
    record.set_target_4_result(Info.targetResults[3]);
    BIBase::Commit(event);
    // Must come after the copying above. Without it, counters such as boostBomb would run on into
    // the next level's record.
    ResetInfo();
}

} // namespace lorimel
