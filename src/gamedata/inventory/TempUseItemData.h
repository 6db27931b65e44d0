/// A scratch count of the items in use, which is never saved.
#pragma once

#include "gamedata/inventory/GoodId.h"

#include <map>

namespace lorimel {

class TempUseItemData {
public:
    static TempUseItemData& Instance();

    /// Both give the new count, which never falls below 0.
    int AddCount(GoodId item, int useCount);
    int RemoveCount(GoodId item, int useCount);

    int GetCount(GoodId item) const;
    void ClearCount(GoodId item) { tempUse_.erase(item); }
    void Reset() { tempUse_.clear(); }

private:
    std::map<GoodId, int> tempUse_;
};

} // namespace lorimel
