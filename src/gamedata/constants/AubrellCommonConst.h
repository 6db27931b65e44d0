/// Constants that every user of the family facade shares. Its sound ids are the members of `Sound`.
#pragma once

#include <string>
#include <string_view>

namespace lorimel {

namespace AubrellCommonConst {

// Scenes.
inline constexpr char LobbySceneName[] = "DecorationStart";
inline constexpr char GameSceneName[] = "Game";

// Text keys.
inline constexpr char UI_GENERAL_BUTTON_Ok_KEY[] = "UI_GENERAL_BUTTON_Ok";
inline constexpr char UI_POPUP_PURCHASE_FAIL_Title_KEY[] = "UI_POPUP_PURCHASE_FAIL_Title";
inline constexpr char UI_POPUP_PURCHASE_Connect_Google_Fail_Msg_KEY[] = "UI_POPUP_PURCHASE_Connect_Google_Fail_Msg2";
inline constexpr char UI_POPUP_PURCHASE_Connect_Apple_Fail_Msg_KEY[] = "UI_POPUP_PURCHASE_Connect_Google_Fail_Msg1";

// Entries of the server's advert configuration.
inline constexpr char AD_CONFIG_KEY[] = "ad/config";
inline constexpr char AD_INTERSTITIAL_KEY[] = "ad/interstitial";
inline constexpr char AD_REWARD_VIDEO_KEY[] = "ad/reward_video";
inline constexpr char AD_WEIGHT_KEY[] = "ad/global";
inline constexpr char AD_INTERSTITIAL_WEIGHT_KEY[] = "ad/globalinterstitial";

// Words and codes of analytics records.
inline constexpr char Lobby[] = "lobby";
inline constexpr char Level[] = "level";
inline constexpr char InterstitialAds[] = "interstitial";
inline constexpr int InterstitialAdsPlacement = 1;
inline constexpr char RewardVideo[] = "video";
inline constexpr int RewardVideoRefillPlacement = 1;
inline constexpr char Switch_On[] = "on";
inline constexpr char Switch_Off[] = "off";
inline constexpr int System_Authorited = 1;
inline constexpr int System_Not_Authoritied = 0;

// Where an event keeps each of its values in `AubrellPosData::m_Params`.
inline constexpr int BI_Data_Index_Price = 0;
inline constexpr int BI_Data_Index_Amount = 1;
inline constexpr int BI_Data_Index_ProductID = 2;
inline constexpr int BI_Data_Index_RoomID = 0;
inline constexpr int BI_Data_Index_Download_Data1 = 0;
inline constexpr int BI_Data_Index_Download_Status = 1;
inline constexpr int BI_Data_Index_Download_Duration = 2;
inline constexpr int BI_Data_Index_OpenShop_Pos = 0;
inline constexpr int BI_Data_Index_PopFacebook_Param1 = 0;
inline constexpr int BI_Data_Index_PopFacebook_Param2 = 1;
inline constexpr int BI_Data_Index_Facebook_Result_Param1 = 0;
inline constexpr int BI_Data_Index_Facebook_Result = 1;
inline constexpr int BI_Data_Index_PopLikeUs_Param1 = 0;
inline constexpr int BI_Data_Index_PopLikeUs_Param2 = 1;
inline constexpr int BI_Data_BuyFurniture_Furniture_ID = 0;
inline constexpr int BI_Data_BuyFurniture_Furniture_Style_ID = 1;
inline constexpr int BI_Data_Index_ConnectResourceServer_FailReason_ID = 0;
inline constexpr int BI_Data_Index_ConnectResourceServer_ConnectStatus = 1;
inline constexpr int BI_Data_Index_ConnectResourceServer_Duration = 2;
inline constexpr int BI_Data_Index_Notification_Toggle_SwitchOn = 0;
inline constexpr int BI_Data_Index_Notification_System_Authority = 1;

/// The text that refers to `key` of the text table.
inline std::string GetLocalKey(std::string_view key)
{
    return std::string{"&key."}.append(key);
}

} // namespace AubrellCommonConst

} // namespace lorimel
