/// The keys of the named settings (see `DataVisiter`) and of the values kept in the save's extension dictionary.
#pragma once

namespace lorimel {

/// Keys of the table "global_config_number".
namespace ColorGlobalNumberConfigKey {
inline constexpr char spin_unlcok_level[] = "spin_unlcok_level"; ///< The level from which the prize wheel shows.
inline constexpr char cat_video_count_perday[] = "cat_video_count_perday"; ///< Cat feeds for a video, each day.
inline constexpr char cat_video_cd_second[] = "cat_video_cd_second";       ///< Seconds between two of them.
inline constexpr char cat_free_count_perday[] = "cat_free_count_perday";   ///< Free feeds each day.
inline constexpr char cat_gem_cost[] = "cat_gem_cost";                     ///< Coins for a paid feed.

// Reserved: no rule reads these. The lives rules take their numbers from the game table.
inline constexpr char energy_max[] = "energy_max";
inline constexpr char energy_refill_second[] = "energy_refill_second";
inline constexpr char energy_refill_per_second[] = "energy_refill_per_second";
inline constexpr char msg_expired_hour[] = "msg_expired_hour";
inline constexpr char msg_rating_expired_hour[] = "msg_rating_expired_hour";
inline constexpr char preload_item_num[] = "preload_item_num";
inline constexpr char preload_room_num[] = "preload_room_num";
inline constexpr char preload_color_level_num[] = "preload_color_level_num";
inline constexpr char hint_unlock_level[] = "hint_unlock_level";
inline constexpr char brush_unlock_level[] = "brush_unlock_level";
inline constexpr char bucket_unlock_level[] = "bucket_unlock_level";
inline constexpr char new_user_coin[] = "new_user_coin";
inline constexpr char new_user_diamond[] = "new_user_diamond";
} // namespace ColorGlobalNumberConfigKey

/// Keys of the table "global_config_string".
namespace ColorGlobalStringConfigKey {

// Folders, with {0} for the chapter or room; see `PathManager`.
inline constexpr char chapter_2d_img_path[] = "chapter_2d_img_path";
inline constexpr char chapter_prefab_path[] = "chapter_prefab_path";
inline constexpr char room_path[] = "room_path";
inline constexpr char item_path[] = "item_path";
inline constexpr char item_icon_path[] = "item_icon_path";
inline constexpr char room_animator_path[] = "room_animator_path";

// Fixed folders and pictures.
inline constexpr char scene_animatior_path[] = "scene_animatior_path";
inline constexpr char scene_gfx_path[] = "scene_gfx_path";
inline constexpr char portrait_path[] = "portrait_path";
inline constexpr char common_reward_pic_path[] = "common_reward_pic_path";
inline constexpr char clean_icon_path[] = "clean_icon_path";
inline constexpr char bgm_path[] = "bgm_path";
inline constexpr char sound_path[] = "sound_path";

// Links.
inline constexpr char facebook_url[] = "facebook_url";
inline constexpr char facebook_page_id[] = "facebook_page_id";
inline constexpr char gpstore_url[] = "gpstore_url";
inline constexpr char appstore_url[] = "appstore_url";

// Reminders and rewards.
inline constexpr char notification_time[] = "notification_time"; ///< A date and time, of which the time of day counts.
inline constexpr char notification_days[] = "notification_days"; ///< Comma list of days from now.
inline constexpr char link_fb_reward[] =
    "link_fb_reward"; ///< Reward string for liking the page and for binding the account.
} // namespace ColorGlobalStringConfigKey

/// Keys of the extension dictionary of the decoration save.
namespace ColorExtensionDataKey {
inline constexpr char AutoPlayStoryValue[] = "AutoPlayStoryValue";
inline constexpr char CanCatIconShow[] = "CanCatIconShow";
inline constexpr char LastAddEnergyTime[] = "LastAddEnergyTime";
inline constexpr char UnlimitEnergyEndUTCTimeInSeconds[] = "UnlimitEnergyEndUTCTimeInSeconds";
} // namespace ColorExtensionDataKey

/// Folders of the colouring pictures.
namespace ColorGlobalConfig {
inline constexpr char ColorPicDir[] = "color_pic/";
} // namespace ColorGlobalConfig

} // namespace lorimel
