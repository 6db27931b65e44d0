#include "gamedata/lives/MLifeManager.h"

#include "framework/events/EventBusManager.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/SystemClock.h"

#include <cmath>

namespace lorimel {

void MLifeManager::Init()
{
    BaseManager::Init();
    EventBusManager::Subscribe(EventManagerType::PassOneSecond, this, &MLifeManager::PassOneSecond);
}

bool MLifeManager::LifeFull() const
{
    return MUserInfoManager::Instance().GetEnergys() >= MLife::LifeMaxCount;
}

int MLifeManager::RemainRecoverSecond() const
{
    if (LifeFull())
        return 0;

    // After the clock was set back, the time to catch up comes on top of the period. Within a period, a second that
    // has begun counts as gone.
    const int period = MLife::LifeRecoverTime();
    const double elapsed = SystemClock::Now() - MLife::CountDownTime();
    if (elapsed < 0)
        return period - static_cast<int>(elapsed);
    return static_cast<int>(period - std::fmod(elapsed, period));
}

void MLifeManager::StartCountDown()
{
    if (MLife::CountDownTime() < static_cast<int>(SystemClock::Now()))
        ResetCountDown();
}

void MLifeManager::ResetCountDown()
{
    MLife::SetCountDownTime(static_cast<int>(SystemClock::Now()));
}

void MLifeManager::PassOneSecond()
{
    if (InfiniteLife() || LifeFull())
        return;

    MUserInfoManager& player = MUserInfoManager::Instance();
    const int period = MLife::LifeRecoverTime();
    const int due = static_cast<int>((SystemClock::Now() - MLife::CountDownTime()) / period);
    const int lives = std::min(due, MLife::LifeMaxCount - player.GetEnergys());
    if (lives < 1)
        return;

    // Moved by whole periods, so that the part of the next one already waited still counts.
    MLife::SetCountDownTime(MLife::CountDownTime() + lives * period);
    player.AddEnergy(lives, AubrellPos::TimeLengthGot);
}

} // namespace lorimel
