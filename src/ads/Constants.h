/*
 * Defines the fixed numbers, separators and names that the plug-in layer shares, all known at
 * compile time. The numbers are plain ints, so the compiler does not notice when a value of one
 * group is passed where another is expected: 1 is kOSUtilService as well as kErrorHasInProgress.
 */
#pragma once

/// The plug-in layer's vocabulary.
namespace lorimel::Constants {

inline constexpr int kUnknownService = 0;
inline constexpr int kOSUtilService = 1;
inline constexpr int kPayService = 2;
inline constexpr int kUserLoginService = 3;
inline constexpr int kAdsService = 4;
inline constexpr int kDataStatService = 5;
inline constexpr int kLogService = 6;

// Success is the only zero, so a test for nonzero finds every failure.
inline constexpr int kErrorSuccess = 0;
inline constexpr int kErrorHasInProgress = 1;
inline constexpr int kErrorNetworkError = 2;
inline constexpr int kErrorUserCanceled = 3;
inline constexpr int kErrorParameterError = 4;
inline constexpr int kErrorUnknown = 5;
inline constexpr int kErrorPluginMalformed = 6;
inline constexpr int kErrorNotSupported = 7;
inline constexpr int kErrorChannelError = 8;
inline constexpr int kErrorNotInitialize = 9;
inline constexpr int kErrorNotLogin = 10;
inline constexpr int kErrorTokenExpired = 11;
inline constexpr int kErrorTargetNotFound = 12;
inline constexpr int kErrorDelayed = 13;
inline constexpr int kErrorNotReady = 14;

// Unknown is the highest value here, not zero, so a test such as "at least kLoginStatusGuestLogin"
// would count an unknown status as logged in.
inline constexpr int kLoginStatusNotLogin = 0;
inline constexpr int kLoginStatusGuestLogin = 1;
inline constexpr int kLoginStatusUserLogin = 2;
inline constexpr int kLoginStatusUnknown = 3;

// These are consecutive numbers, not bits to be combined: 1 | 2 gives 3, which is
// kUserPermissionPublish. Several permissions therefore travel as a list, as in IUserLogin::Login.
inline constexpr int kUserPermissionLoginToken = 1;
inline constexpr int kUserPermissionBasicInfo = 2;
inline constexpr int kUserPermissionPublish = 3;
inline constexpr int kUserPermissionFriendList = 4;

// Zero is not a product type, and the unknown one is 3, so a zeroed variable matches none of them.
inline constexpr int kProductTypeSubscript = 1;
inline constexpr int kProductTypeConsume = 2;
inline constexpr int kProductTypeUnknown = 3;

// Both delimiters are non-printing control characters, so spaces, commas and line breaks can stand
// in the text between them.
inline constexpr char kStructDelimiter = '\x01';
inline constexpr char kEngineMessageDelimiter = '\x02';

inline constexpr int kMessageTypeLoginOver = 1;
inline constexpr int kMessageTypeLogoutOver = 2;
inline constexpr int kMessageTypeRefreshUserInfoOver = 3;
inline constexpr int kMessageTypeChangePermissionOver = 4;
inline constexpr int kMessageTypePayOver = 5;
inline constexpr int kMessageTypeRestoreOver = 6;
inline constexpr int kMessageTypeConsumeOver = 7;
inline constexpr int kMessageTypeGetUnfinishedOver = 8;
inline constexpr int kMessageTypeGetProductListOver = 9;
inline constexpr int kMessageTypeAdsLoaded = 10;
inline constexpr int kMessageTypeAdsWatched = 11;
inline constexpr int kMessageTypeAdsPlayFinished = 12;
inline constexpr int kMessageTypeAdsAvailabilityChanged = 13;
inline constexpr int kMessageTypeNetworkStatusChanged = 14;

inline constexpr int kAdsTypeUnknown = 0;
inline constexpr int kAdsTypeInterstitial = 1;
inline constexpr int kAdsTypeRewardVideo = 2;
inline constexpr int kAdsTypeCrossPromotion = 3;
inline constexpr int kAdsTypeBanner = 4;
inline constexpr int kAdsTypeOfferWall = 5;
// The number of values from 0 to 5, the unknown type included, so an array of this size can be
// indexed by type. It has to be raised by hand when a type is added.
inline constexpr int kAdsTypeCount = 6;

// These are character arrays, so compare them through std::string or std::string_view; comparing
// them as plain pointers compares addresses.
inline constexpr char kEventTypePurchase[] = "inAppPurchase";
inline constexpr char kEventTypeLogin[] = "login";
inline constexpr char kEventTypeLaunch[] = "launchApp";

// The scale runs downwards: the smaller the number, the more urgent the report.
inline constexpr int kUrgentLevelCrash = 1;
inline constexpr int kUrgentLevelError = 2;
inline constexpr int kUrgentLevelWarning = 3;
inline constexpr int kUrgentLevelDefect = 4;

// A nonzero value does not mean that there is a connection, since kNetworkStatusNoNetwork is 1.
inline constexpr int kNetworkStatusUnknown = 0;
inline constexpr int kNetworkStatusNoNetwork = 1;
inline constexpr int kNetworkStatusCellular = 2;
inline constexpr int kNetworkStatusWifi = 3;

inline constexpr int kSocialPrivacyEveryone = 1;
inline constexpr int kSocialPrivacyFriendOnly = 2;
inline constexpr int kSocialPrivacyMeOnly = 3;

/// The plug-in names: the keys of the configuration and of the weight maps.
inline constexpr char kAdmob[] = "Admob";
inline constexpr char kAdColony[] = "AdColony";
inline constexpr char kAudience[] = "AudienceNetWork";
inline constexpr char kChartboost[] = "Chartboost";
inline constexpr char kAppLovin[] = "AppLovin";
inline constexpr char kAdjust[] = "Adjust";
inline constexpr char kIronSource[] = "IronSource";
inline constexpr char kEngineAds[] = "EngineAds";
// The inner capital belongs to the key, here as in "FireBase" and "AudienceNetWork". SDK passes
// these names to UsePlugin, so a tidied spelling would no longer match the configuration.
inline constexpr char kFacebook[] = "FaceBook";
inline constexpr char kFirebase[] = "FireBase";
inline constexpr char kOneSignal[] = "OneSignal";

inline constexpr float GLOBAL_AD_REQUEST_CD = 30;

} // namespace lorimel::Constants
