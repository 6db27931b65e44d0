/// Sounds that are played by the name of their clip; `Sound` has those played by id.
#pragma once

namespace lorimel {

namespace ColorAudioConst {
inline constexpr char Room_item_tap[] = "Room_item_tap";         ///< The styles of a room node are shown.
inline constexpr char Room_item_select[] = "Room_item_select";   ///< A style is tried.
inline constexpr char Room_item_confirm[] = "Room_item_confirm"; ///< A style is kept.
inline constexpr char add_coins[] = "add_coins";                 ///< A flying reward reaches its bar.
inline constexpr char coin_fly[] = "coin_fly";                   ///< A reward takes off.
inline constexpr char general_reward[] = "general_reward";       ///< The reward window opens.
inline constexpr char box_fly[] = "box_fly";                     ///< A gift box flies.
inline constexpr char box_open[] = "box_open";                   ///< A gift box opens.
inline constexpr char wheel[] = "wheel";                         ///< The prize wheel spins.
inline constexpr char stamp[] = "stamp";                         ///< A finished room is stamped.
inline constexpr char unlock[] = "unlock";                       ///< A room unlocks.
inline constexpr char map_change[] = "map_change";               ///< The chapter or room page turns.

// Reserved names, which have no clip.
inline constexpr char BGM_guanqiawai[] = "BGM_guanqiawai";
inline constexpr char BGM_guanqianei[] = "music_match";
inline constexpr char entergame[] = "entergame";
inline constexpr char panel_close[] = "panel_close";
inline constexpr char panel_open[] = "panel_open";
inline constexpr char coins_get[] = "coins_get";
inline constexpr char letter_click_1[] = "letter_click_1";
inline constexpr char letter_click_2[] = "letter_click_2";
inline constexpr char letter_click_3[] = "letter_click_3";
inline constexpr char letter_click_4[] = "letter_click_4";
inline constexpr char letter_click_5[] = "letter_click_5";
inline constexpr char letter_click_6[] = "letter_click_6";
inline constexpr char letter_click_7[] = "letter_click_7";
inline constexpr char letter_click_8[] = "letter_click_8";
inline constexpr char combo_0_or_right[] = "letter_right";
inline constexpr char combo_1[] = "combo";
inline constexpr char combo_2[] = "combo";
inline constexpr char combo_3[] = "combo";
inline constexpr char combo_4[] = "combo";
inline constexpr char combo_5[] = "combo";
inline constexpr char combo_6[] = "combo";
inline constexpr char letter_wrong[] = "letter_wrong";
inline constexpr char letter_repeat[] = "letter_repeat";
inline constexpr char letter_lastword[] = "letter_lastword";
inline constexpr char level_win[] = "level_win";
inline constexpr char daoju_shandian[] = "daoju_shandian";
inline constexpr char daoju_shouzhi[] = "daoju_shouzhi";
inline constexpr char daoju_dengpao[] = "daoju_dengpao";
inline constexpr char letter_shuffle[] = "letter_shuffle";
inline constexpr char coins_sum[] = "coins_sum";
inline constexpr char letter_extra[] = "letter_extra";
inline constexpr char nextanniu[] = "nextanniu";
inline constexpr char box_shake[] = "box_shake";
inline constexpr char anniu_open[] = "anniu_open";
inline constexpr char Word_succeed[] = "Word_succeed";
inline constexpr char Word_get[] = "Word_get";
inline constexpr char Word_begin[] = "Word_begin";
inline constexpr char button_main[] = "Button_tap";
inline constexpr char settle_claim[] = "settle_claim";
inline constexpr char settle_strip_growth[] = "settle_strip_growth";
inline constexpr char settle_title[] = "settle_title";
inline constexpr char settle_level[] = "settle_level";
inline constexpr char settle_coin[] = "settle_coin";
inline constexpr char settle_strip[] = "settle_strip";
inline constexpr char settle_big_coin[] = "settle_big_coin";
} // namespace ColorAudioConst

} // namespace lorimel
