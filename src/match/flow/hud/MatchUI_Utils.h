#pragma once

#include "engine/object/Asset.h"
#include "sdk/core/Manager.h"

#include <string_view>

namespace lorimel {

class Sprite;

/// The words by which mails name rewards, and their icons.
class MatchUI_Utils final : public Manager<MatchUI_Utils> {
public:
    /// The mail system's own number for the reward; -1 for an unknown word.
    static int ParseEmailRewardType(std::string_view rewardType);
    static AssetRef<Sprite> GetGoodsIconSpriteByID(int id);
    /// Empty for an unknown word.
    static AssetRef<Sprite> GetSpriteByEmailRewardType(std::string_view rewardType);
};

} // namespace lorimel
