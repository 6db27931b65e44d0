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

    /// An item whose template is missing has an empty handle.
    std::map<ResCommonItem, Handle<SceneObject>> PreloadTemplates;
};

} // namespace lorimel
