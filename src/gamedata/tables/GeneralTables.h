/// Rows of the game-wide tables: settings, texts, goods, sounds and the developer panel.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// The basic numbers of the game; only the first row is used.
struct TableGame : TableBase {
    std::string version;
    int levelMax = 0;        ///< The last match level.
    int default_coin = 0;    ///< A new player's coins.
    int default_star = 0;    ///< A new player's stars.
    int default_life = 0;    ///< A new player's lives.
    int life_time = 0;       ///< Seconds to recover one life.
    int win_reward = 0;      ///< Coins for a won level.
    int win_reward_star = 0; ///< Stars for a won level.
    int move_reward = 0;
    int reward_bind_fb = 0;

    LORIMEL_DESCRIBE(TableGame, TableBase, version, levelMax, default_coin, default_star, default_life, life_time,
                     win_reward, win_reward_star, move_reward, reward_bind_fb)
};

/// A named number; see `ColorGlobalNumberConfigKey`.
struct TableGlobal_Config_Number : TableBase {
    std::string key;
    int value = 0;
    std::string desc;
    std::string log;

    LORIMEL_DESCRIBE(TableGlobal_Config_Number, TableBase, key, value, desc, log)
};

/// A named text setting; see `ColorGlobalStringConfigKey`.
struct TableGlobal_Config_String : TableBase {
    std::string key;
    std::string value;
    std::string desc;

    LORIMEL_DESCRIBE(TableGlobal_Config_String, TableBase, key, value, desc)
};

/// A text shown to the player.
struct TableGlobal_Localization : TableBase {
    std::string category;
    std::string ui_key;
    std::string key; ///< Without the "&key." marker.
    std::string en;

    LORIMEL_DESCRIBE(TableGlobal_Localization, TableBase, category, ui_key, key, en)
};

/// A kind of goods; `id` is its `GoodId`.
struct TableGlobal_Item : TableBase {
    std::string name;
    std::string pic_res;     ///< Small icon in the common match atlas.
    std::string pic_res_big; ///< Big icon in the same atlas.
    std::string prefab;
    std::string postion;
    int cost_price = 0;
    int cost_type = 0;
    int unlockLevel = 0; ///< The match level from which a booster can be used.
    int initValue = 0;
    std::string use_des;
    std::string unlock_des; ///< Shown when the booster is unlocked.

    LORIMEL_DESCRIBE(TableGlobal_Item, TableBase, name, pic_res, pic_res_big, prefab, postion, cost_price, cost_type,
                     unlockLevel, initValue, use_des, unlock_des)
};

/// The clip behind a sound id.
struct TableGlobal_Sound : TableBase {
    std::string sound_name;
    std::string sound_type; ///< "music" for a music track; anything else is an effect.
    std::string desc;

    LORIMEL_DESCRIBE(TableGlobal_Sound, TableBase, sound_name, sound_type, desc)
};

/// A designers' list of sounds, which the game does not read.
struct TableSound : TableBase {
    std::string Sound_Res;
    std::string Sound_Name;
    std::string Sound_Type;
    std::string beizhu;
    std::string beizhu1;
    std::string beizhu2;

    LORIMEL_DESCRIBE(TableSound, TableBase, Sound_Res, Sound_Name, Sound_Type, beizhu, beizhu1, beizhu2)
};

/// What is seen and heard at a match event; see `MatchCue`.
struct TableEffectAndSound : TableBase {
    std::string name;
    std::string effectName; ///< The effect's template.
    int Sound_ID = 0;
    std::string description;
    std::string beizhu;

    LORIMEL_DESCRIBE(TableEffectAndSound, TableBase, name, effectName, Sound_ID, description, beizhu)
};

/// A button of the developer panel.
struct TableGlobal_Debug : TableBase {
    std::string TypeText; ///< The tab that holds the button.
    std::string ButtonText;
    std::string CallIdOrName; ///< A numeric command, or the name of a method of the panel.
    int Param1 = 0;
    int InputParamCount = 0;
    std::string beizhu;

    LORIMEL_DESCRIBE(TableGlobal_Debug, TableBase, TypeText, ButtonText, CallIdOrName, Param1, InputParamCount, beizhu)
};

} // namespace lorimel
