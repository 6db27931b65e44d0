/// Rows of the tables of live events.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// A piggy bank.
struct TableProofBox : TableBase {
    std::string name;
    int rewardBegin = 0;    ///< The coins that it starts with.
    int rewardDown = 0;     ///< The coins that it must hold to be bought.
    int rewardUp = 0;       ///< Its capacity.
    std::string boxPriceId; ///< A `TableShop` id in decimal.
    int coinBasic = 0;      ///< Coins added for a won level.
    int coinMoves = 0;      ///< Coins added for each move left at the win.
    std::string boxPriceDiscount;
    std::string iconPriceDiscount;
    std::string iconBox;
    std::string iconBoxFull;

    LORIMEL_DESCRIBE(TableProofBox, TableBase, name, rewardBegin, rewardDown, rewardUp, boxPriceId, coinBasic,
                     coinMoves, boxPriceDiscount, iconPriceDiscount, iconBox, iconBoxFull)
};

/// The order in which piggy banks are offered.
struct TableProofBoxList : TableBase {
    int proofBoxId = 0;

    LORIMEL_DESCRIBE(TableProofBoxList, TableBase, proofBoxId)
};

/// A level of the one-time pass.
struct TableMakeBreakthrough : TableBase {
    std::string name;
    int rewardType = 0; ///< A goods id.
    int rewardCount = 0;
    std::string desc;
    int conditionArgument = 0;

    LORIMEL_DESCRIBE(TableMakeBreakthrough, TableBase, name, rewardType, rewardCount, desc, conditionArgument)
};

/// A reward step of the one-time pass.
struct TableMakeBreakthroughReward : TableBase {
    std::string name;
    int conditionArgument = 0; ///< The medals that it needs.
    int rewardGroupId = 0;
    std::string desc;

    LORIMEL_DESCRIBE(TableMakeBreakthroughReward, TableBase, name, conditionArgument, rewardGroupId, desc)
};

/// The boosters for a run of wins.
struct TableWinStreak : TableBase {
    std::string rewardType;  ///< Bar list of goods ids.
    std::string rewardCount; ///< Bar list of their counts.
    std::string desc;

    LORIMEL_DESCRIBE(TableWinStreak, TableBase, rewardType, rewardCount, desc)
};

/// A cell of the prize wheel.
struct TableWheel : TableBase {
    int Item_ID = 0;
    int Item_num = 0;
    int Weights_f = 0;    ///< For a paid spin of a player who never bought anything.
    int Weight_p = 0;     ///< For a paid spin of a paying player.
    int Weights_free = 0; ///< For a free spin.

    LORIMEL_DESCRIBE(TableWheel, TableBase, Item_ID, Item_num, Weights_f, Weight_p, Weights_free)
};

/// The price of a spin.
struct TableWheel_Expend : TableBase {
    int Expend_Item_ID = 0;
    int Expend_Item_num = 0; ///< Below 1 the spin is free.

    LORIMEL_DESCRIBE(TableWheel_Expend, TableBase, Expend_Item_ID, Expend_Item_num)
};

/// A gift for a number of spins.
struct TableWheelProgress_Reward : TableBase {
    int Open_Required_Count = 0;
    std::string Reward_Item_ID; ///< A reward string.

    LORIMEL_DESCRIBE(TableWheelProgress_Reward, TableBase, Open_Required_Count, Reward_Item_ID)
};

/// What the cat brings.
struct TableGlobal_Cat : TableBase {
    std::string reward_item;   ///< Comma list of goods ids.
    std::string reward_amount; ///< Comma list of their counts.
    std::string desc;

    LORIMEL_DESCRIBE(TableGlobal_Cat, TableBase, reward_item, reward_amount, desc)
};

} // namespace lorimel
