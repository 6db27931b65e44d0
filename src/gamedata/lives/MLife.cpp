#include "gamedata/lives/MLife.h"

#include "analytics/BIItemChange.h"
#include "gamedata/inventory/PlayerRecord.h"
#include "gamedata/lives/SystemClock.h"
#include "gamedata/tables/StoreManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lorimel {

int MLife::LifeRecoverTime()
{
    // Asked each time, since on a first start lives are counted before the tables have been downloaded.
    constexpr int kBuiltInSeconds = 1800;
    const auto game = StoreManager::Instance().LastGameConfig();
    return game && game->life_time > 0 ? game->life_time : kBuiltInSeconds;
}

int MLife::CountDownTime()
{
    StorageAubrellCommonProtect& record = GetProtectCommonStorage();
    if (record.countDownTime <= 0) {
        DebugUtil::Log("=======================get cd: 0");
        record.countDownTime = static_cast<int>(SystemClock::Now());
    }
    return record.countDownTime;
}

void MLife::SetCountDownTime(int time)
{
    DebugUtil::Log("=======================set cd: {}", time);
    GetProtectCommonStorage().countDownTime = time;
}

int MLife::InfiniteLifeStartTime()
{
    return GetProtectCommonStorage().infiniteLifeStartTime;
}

void MLife::SetInfiniteLifeStartTime(int time)
{
    GetProtectCommonStorage().infiniteLifeStartTime = time;
}

int MLife::InfiniteLifeTimeSpan()
{
    return GetProtectCommonStorage().infiniteLifeTimeSpan;
}

void MLife::SetInfiniteLifeTimeSpan(int seconds)
{
    GetProtectCommonStorage().infiniteLifeTimeSpan = std::max(seconds, 0);
}

bool MLife::InfiniteLife()
{
    // The first instant counts, or two rewards given on the full second would replace each other.
    const double elapsed = SystemClock::Now() - InfiniteLifeStartTime();
    const int span = InfiniteLifeTimeSpan();
    return span > 0 && elapsed >= 0 && elapsed <= span;
}

int MLife::RemainInfiniteSecond()
{
    if (!InfiniteLife())
        return 0;
    return static_cast<int>(InfiniteLifeTimeSpan() - (SystemClock::Now() - InfiniteLifeStartTime()));
}

void MLife::AddInfiniteLife(int seconds, const AubrellPosData& pos)
{
    BIItemChange::ItemChange_BI(bi::Item::EnergyInfinite, RemainInfiniteSecond(), seconds, pos, GoodId::InfiniteEnergy);
    if (InfiniteLife()) {
        // A span past the longest that is kept stays the longest, rather than turning round into none.
        const std::int64_t span = std::int64_t{InfiniteLifeTimeSpan()} + seconds;
        SetInfiniteLifeTimeSpan(static_cast<int>(std::min<std::int64_t>(span, std::numeric_limits<int>::max())));
    } else {
        SetInfiniteLifeTimeSpan(seconds);
        SetInfiniteLifeStartTime(static_cast<int>(SystemClock::Now()));
    }
    StorageManager::Instance().SaveToLocal();
}

} // namespace lorimel
