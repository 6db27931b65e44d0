#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The guides of the home: rows of the table "guide". A row's id converts with `GuideId{id}`.
enum class GuideId {
    None = 0,
    FirstCleanClickBubble = 1,
    FirstCleanDragBubble = 2,
    FirstClickBubble = 3,
    FirstDragBubble = 4,
    FirstSelectItem = 5,
    FirstClickGotoTinyGame = 6,
    HomeCoin = 7,
    SecondClickGotoTinyGame = 8,
    CatIcon = 9,
    CatFish = 10,
    GalleryIcon = 11,
    GallerySave = 12,
    FirstBuyEnergy = 13,
    Spin = 10016,
    TaskFrist = 100101,
    TaskThird = 100104, ///< Back from the first level, with a star for the first task.
    TaskSecond = 100116,
};
LORIMEL_ENUM(GuideId, None, FirstCleanClickBubble, FirstCleanDragBubble, FirstClickBubble, FirstDragBubble,
             FirstSelectItem, FirstClickGotoTinyGame, HomeCoin, SecondClickGotoTinyGame, CatIcon, CatFish, GalleryIcon,
             GallerySave, FirstBuyEnergy, Spin, TaskFrist, TaskThird, TaskSecond)

} // namespace lorimel
