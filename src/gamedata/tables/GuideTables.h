/// Rows of the tutorial tables.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// A portrait guide of the home.
struct TableGuide : TableBase {
    int save_depended = 0; ///< When valid, the guide whose finished state stands for this one's.
    std::string en;        ///< The speech box's text.
    std::string desc;
    int trigger_type = 0;      ///< 2 shows the guide after a story line.
    std::string trigger_param; ///< For kind 2, the story line's id.

    LORIMEL_DESCRIBE(TableGuide, TableBase, save_depended, en, desc, trigger_type, trigger_param)
};

/// A designers' list of first-time steps, which the game does not read.
struct TableFtue : TableBase {
    int save_depended = 0;
    std::string showKey;
    std::string desc;

    LORIMEL_DESCRIBE(TableFtue, TableBase, save_depended, showKey, desc)
};

/// A step of an in-match guide, found by `name`.
struct TableMGuide : TableBase {
    std::string name;
    std::string textDes;
    std::string textPos;
    bool showContinueButton = false;
    std::string arrowPos; ///< Empty hides the arrow.
    std::string dialoguePanelPos;
    std::string guideFXPos; ///< Three numbers; empty hides the effect.
    std::string guideClickPos;
    bool showHand = false;
    std::string guideMaskPos;
    bool guideMaskShow = false;
    std::string occupiedPos;
    std::string guideInUIMain; ///< The highlighted part of the HUD; empty for a step on the board.
    std::string elementCreate;
    int guideBoosterID = 0;
    int specialGuideElementLogic = 0;
    std::string createSpriteElement; ///< Bar list.
    std::string createHoles;
    bool createDarkMask = false;
    int maskID = 0; ///< A `TableMShapeDefine`.
    bool iphonexReplace = false;
    int biShowID = 0;     ///< The `AubrellPos` reported when the step shows; -1 for none.
    int biCompleteID = 0; ///< The `AubrellPos` reported when it completes; -1 for none.
    int rescaleParameter = 0;
    bool onlyOnce = false;

    LORIMEL_DESCRIBE(TableMGuide, TableBase, name, textDes, textPos, showContinueButton, arrowPos, dialoguePanelPos,
                     guideFXPos, guideClickPos, showHand, guideMaskPos, guideMaskShow, occupiedPos, guideInUIMain,
                     elementCreate, guideBoosterID, specialGuideElementLogic, createSpriteElement, createHoles,
                     createDarkMask, maskID, iphonexReplace, biShowID, biCompleteID, rescaleParameter, onlyOnce)
};

/// The shape of an opening in a guide's mask.
struct TableMShapeDefine : TableBase {
    int type = 0;
    int shapeWidth = 0;
    int shapeHeight = 0;
    std::string shapeData;
    int textureWidth = 0;
    int textureHeight = 0;
    std::string shapeSpritePath;
    int shapePosX = 0;
    int shapePosY = 0;
    int radius = 0; ///< Of the corners.

    LORIMEL_DESCRIBE(TableMShapeDefine, TableBase, type, shapeWidth, shapeHeight, shapeData, textureWidth,
                     textureHeight, shapeSpritePath, shapePosX, shapePosY, radius)
};

} // namespace lorimel
