/*
 * Holds the fixed table that ties a request's name to its path, method and flags, and hands it out
 * as a read-only view. Everything in it is a compile-time constant, so there is nothing to set up
 * before the first call and nothing to lock.
 */
#include "protocol/Routes.h"

namespace lorimel {
namespace {

// A row names only what differs from the defaults in `APIEntry`: CBindEmail gives just a path, so
// it is a POST with a 10 second minimum time-out, no gzip, and a login required. Designated
// initializers must follow the order in which the members are declared. A path may recur, as
// "/api/profile" does for GET, POST and PUT, but path and method together must stay unique, or a
// lookup by both could not tell two requests apart. Request names must be unique as well, and a
// misspelt one still compiles.
constexpr Route kRoutes[] = {
    {"CHeartBeat", {.uri = "/api/heart_beat", .method = "GET"}},
    {"CGetConfig", {.uri = "/client_config", .method = "GET", .scheme = "http", .ignoreAuth = true}},
    {"CSendEvents", {.uri = "/bi", .gzip = true, .ignoreAuth = true}},
    {"CLogin", {.uri = "/api/account/login", .ignoreAuth = true}},
    {"CBindFacebook", {.uri = "/api/account/facebook"}},
    {"CUnbindFacebook", {.uri = "/api/account/facebook/logout"}},
    {"CBindEmail", {.uri = "/api/account/email"}},
    {"CUnbindEmail", {.uri = "/api/account/email/logout"}},
    {"CInviteFinished", {.uri = "/api/account/invite_finished"}},
    {"CBindFirebase", {.uri = "/api/account/bind_firebase"}},
    {"CGetPlayerProperties", {.uri = "/api/account/player_properties", .method = "GET"}},
    {"CGetProfile", {.uri = "/api/profile", .method = "GET"}},
    {"CCreateProfile", {.uri = "/api/profile"}},
    {"CUpdateProfile", {.uri = "/api/profile", .method = "PUT", .gzip = true}},
    {"CPreparePayment", {.uri = "/api/payment/prepare"}},
    {"CVerifyPayment", {.uri = "/api/payment/verify"}},
    {"CFulfillPayment", {.uri = "/api/payment/fulfill"}},
    {"CListUnfulfilledPayments", {.uri = "/api/payment/unfulfilled", .method = "GET"}},
    {"CCheckSubscription", {.uri = "/api/payment/subscription", .method = "GET"}},
    {"CSendUserComplainMessage", {.uri = "/api/user_complain"}},
    {"CListUserComplainMessage", {.uri = "/api/user_complain", .method = "GET"}},
    {"CCheckUserComplainMessage", {.uri = "/api/user_complain/check", .method = "GET"}},
    {"CListMail", {.uri = "/api/mail", .method = "GET"}},
    {"CClaimMail", {.uri = "/api/mail/claim"}},
    {"CListGifts", {.uri = "/api/gift", .method = "GET"}},
    {"CSendGifts", {.uri = "/api/gift/send"}},
    {"CClaimGifts", {.uri = "/api/gift/claim"}},
    {"CAskGifts", {.uri = "/api/gift/ask"}},
    {"CReplyGifts", {.uri = "/api/gift/reply"}},
    {"CClaimCoupon", {.uri = "/api/coupon/claim"}},
    {"CGetAdMediationConfigs", {.uri = "/api/ad_mediation", .method = "GET"}},
    {"CGetActivities", {.uri = "/api/activity", .method = "GET"}},
    {"CGetResActivities", {.uri = "/api/activity/res_activity", .method = "GET"}},
    {"CListAnnouncements", {.uri = "/announcement", .method = "GET", .ignoreAuth = true}},
    {"CListLeaderboard", {.uri = "/api/leaderboard", .method = "GET"}},
    {"CGetLeaderboardMeInfo", {.uri = "/api/leaderboard/me", .method = "GET"}},
    {"CListLeaderboardFriends", {.uri = "/api/leaderboard/friends", .method = "GET"}},
    {"CUpdateLeaderboard", {.uri = "/api/leaderboard"}},
    {"CUploadFile", {.uri = "/api/helpers/upload_file"}},
    {"CGetBundles", {.uri = "/api/bundle_activity", .method = "GET"}},
    {"CGetResBundles", {.uri = "/api/bundle_activity/res_bundles", .method = "GET"}},
    {"CGetNewResBundles", {.uri = "/api/bundle_activity/new_res_bundles", .method = "GET"}},
    {"CGetShopConfig", {.uri = "/api/shop", .method = "GET"}},
};

} // namespace

// The view takes its length from the array, so a new row needs no count changed. It and the
// strings inside refer to static storage and stay valid for the whole run.
std::span<const Route> BaseRoutes()
{
    return kRoutes;
}

} // namespace lorimel
