#pragma once

#include "engine/object/SceneObject.h"
#include "engine/reflect/Describe.h"
#include "framework/application/GlobalSystem.h"

#include <map>

namespace lorimel {

/// The items that windows have in common, by the names of their templates.
enum class ResCommonItem {
    GameTaskListTaskItem,
    GameTaskListCollectObjectItem,
    GameTaskListTaskChildItem,
    GameTaskListTaskProgressGroupChildItem,
    GameTaskListCollectObjectChildItem,
    UIShopBaseBundleItem,
    UIShopBaseCommodityItem,
    UIShopBaseCommodityAbbreviationItem,
    UIShopBaseBundleCommodityItem1,
    GameLevelSelectionItem,
    GameLevelSelection,
    GameLevelSelectionWorldCSItem,
    GameLevelSelectionWorldMSItem,
    GameLevelSelectionWorldFGItem,
    GameLevelSelectionWorldXLSItem,
    GameLevelSelectionWorldFGLeftItem,
    GameLevelSelectionWorldFGRightItem,
};

LORIMEL_ENUM(ResCommonItem, GameTaskListTaskItem, GameTaskListCollectObjectItem, GameTaskListTaskChildItem,
             GameTaskListTaskProgressGroupChildItem, GameTaskListCollectObjectChildItem, UIShopBaseBundleItem,
             UIShopBaseCommodityItem, UIShopBaseCommodityAbbreviationItem, UIShopBaseBundleCommodityItem1,
             GameLevelSelectionItem, GameLevelSelection, GameLevelSelectionWorldCSItem, GameLevelSelectionWorldMSItem,
             GameLevelSelectionWorldFGItem, GameLevelSelectionWorldXLSItem, GameLevelSelectionWorldFGLeftItem,
             GameLevelSelectionWorldFGRightItem)

/// The match module's subsystem: it makes the GameController, and preloads the items that windows have in common.
class MatchGameSystem final : public GlobalSystem<MatchGameSystem>, public IInitable {
public:
    void Init() override;
    void Release() override;

    void PreloadAsset();

    /// Empties what the match keeps in statics of this run of the game: the chosen level and its session, the board's
    /// cells, pieces, claims and listeners, and the record of the level in play. Enlisted with the run's singletons, so
    /// that a game started after this one in the same process begins as the first did.
    static void ForgetRun();

    /// An item whose template is missing has an empty handle.
    std::map<ResCommonItem, Handle<SceneObject>> PreloadTemplates;
};

} // namespace lorimel
