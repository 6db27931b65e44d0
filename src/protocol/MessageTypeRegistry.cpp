/*
 * Maps the full name of each listed message type to a `Parser`, which makes empty messages of that
 * type and reads them from bytes. A `Parser` holds only a pointer to the generated default
 * instance, which lives as long as the program, so the copies handed out stay valid. The table is
 * built once, on the first lookup or by `Prepare`, and is only read afterwards. Reading tries the
 * bytes as they are and falls back on `MendText` only when that fails.
 */
#include "protocol/MessageTypeRegistry.h"

#include "protocol/Wire.h"
#include "protocol/account.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/ad_mediation.pb.h"
#include "protocol/bi.pb.h"
#include "protocol/bundle_activity.pb.h"
#include "protocol/common.pb.h"
#include "protocol/coupon.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/gift.pb.h"
#include "protocol/helpers.pb.h"
#include "protocol/leaderboard.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/others.pb.h"
#include "protocol/payment.pb.h"
#include "protocol/profile.pb.h"
#include "protocol/root.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/user_complain.pb.h"

#include <google/protobuf/descriptor.h>

#include <map>
#include <stdexcept>

namespace lorimel::proto {
namespace {

using Table = std::map<std::string, Parser, std::less<>>;

// Expands to one `emplace` for each type, keyed by the full name from its descriptor, package
// included. A type listed twice does no harm, since `emplace` keeps the entry already there.
template <class... Messages>
void Add(Table& table)
{
    (table.emplace(Messages::descriptor()->full_name(), Parser{Messages::default_instance()}), ...);
}

/// Listed by hand, a schema file to a statement: the generated pool would also find nested types, and would lack
/// every file that a static link dropped as unused.
Table MakeTable()
{
    Table table;
    Add<CLogin, SLogin, CBindFacebook, SBindFacebook, CUnbindFacebook, SUnbindFacebook, CBindEmail, SBindEmail,
        CUnbindEmail, SUnbindEmail, CInviteFinished, SInviteFinished, CBindFirebase, SBindFirebase,
        CGetPlayerProperties, SGetPlayerProperties>(table);
    Add<Activity, ResActivity, CGetActivities, SGetActivities, CGetResActivities, SGetResActivities>(table);
    Add<CGetAdMediationConfigs, SGetAdMediationConfigs>(table);
    Add<BiEvent, BiEventCommon, CSendEvents, SSendEvents>(table);
    Add<BundleActivity, BundleResActivity, CGetBundles, SGetBundles, CGetResBundles, SGetResBundles, CGetNewResBundles,
        SGetNewResBundles>(table);
    Add<ClientConfig>(table);
    Add<Coupon, CClaimCoupon, SClaimCoupon>(table);
    Add<GiftInfo, Gift, CListGifts, SListGifts, CSendGifts, SSendGifts, CClaimGifts, SClaimGifts, CAskGifts, SAskGifts,
        CReplyGifts, SReplyGifts>(table);
    Add<File, CUploadFile, SUploadFile>(table);
    Add<LeaderboardEntry, CListLeaderboard, SListLeaderboard, CGetLeaderboardMeInfo, SGetLeaderboardMeInfo,
        CListLeaderboardFriends, SListLeaderboardFriends, CUpdateLeaderboard, SUpdateLeaderboard>(table);
    Add<BiEventLorimel>(table);
    Add<Mail, CListMail, SListMail, CClaimMail, SClaimMail>(table);
    Add<CHeartBeat, SHeartBeat, CGetConfig, SGetConfig, Announcement, CListAnnouncements, SListAnnouncements>(table);
    Add<Payment, CPreparePayment, SPreparePayment, CVerifyPayment, SVerifyPayment, CFulfillPayment, SFulfillPayment,
        CListUnfulfilledPayments, SListUnfulfilledPayments, CCheckSubscription, SCheckSubscription, CCheckVerify,
        SCheckVerify>(table);
    Add<Profile, CGetProfile, SGetProfile, CCreateProfile, SCreateProfile, CUpdateProfile, SUpdateProfile,
        CListProfiles, SListProfiles>(table);
    Add<Request, Response>(table);
    Add<ShopSaleConfig, CGetShopConfig, SGetShopConfig>(table);
    Add<UserComplainMessage, CSendUserComplainMessage, SSendUserComplainMessage, CListUserComplainMessage,
        SListUserComplainMessage, CCheckUserComplainMessage, SCheckUserComplainMessage>(table);
    return table;
}

// The local static is built by whichever thread comes first while others wait for it. The table is
// const from then on, so lookups need no lock.
const Table& TheTable()
{
    static const Table table = MakeTable();
    return table;
}

} // namespace

// `New` allocates a message of the prototype's own type, and the caller owns it; the shared
// prototype is never changed.
std::unique_ptr<Message> Parser::CreateEmpty() const
{
    return std::unique_ptr<Message>{prototype_->New()};
}

std::unique_ptr<Message> Parser::ParseFrom(std::string_view bytes, std::vector<std::string>* mended) const
{
    auto message = CreateEmpty();
    // Refused before anything is made of them: mending would unpack them as far as reading would.
    if (!WithinValueBound(*prototype_->GetDescriptor(), bytes))
        throw std::runtime_error{fmt::format("the bytes of {} hold more than the {} values allowed",
                                             NameOf(*prototype_), kMaxMessageValues)};
    // Bytes that read cleanly end here, with `mended` left untouched.
    if (ParseInto(*message, bytes))
        return message;
    std::vector<std::string> fields;
    // Each invalid byte becomes the three bytes of U+FFFD, so the lengths of the enclosing
    // messages change too; `MendText` therefore writes the whole message anew instead of patching
    // `bytes`.
    const std::optional<std::string> clean = MendText(*prototype_->GetDescriptor(), bytes, fields);
    // An empty `fields` means that no text needed mending, so bad text was not the cause and a
    // second try would fail alike. One bad byte in a profile's text instead gives `fields` =
    // {"SGetProfile.profile.json"}, and the second parse replaces whatever the first left in
    // `message`.
    if (fields.empty() || !clean || !ParseInto(*message, *clean))
        throw std::runtime_error{"the bytes are not a valid " + NameOf(*prototype_)};
    // Appended only after the mended bytes have been read, so a call that throws adds nothing, and
    // names the caller already had are kept.
    if (mended)
        mended->insert(mended->end(), fields.begin(), fields.end());
    return message;
}

std::optional<Parser> MessageTypeRegistry::FindByName(std::string_view qualifiedName)
{
    const Table& table = TheTable();
    // The transparent `std::less<>` lets the view be compared without making a string. The match
    // is exact: "CLogin" without its prefix finds nothing.
    const auto found = table.find(qualifiedName);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

void MessageTypeRegistry::Prepare()
{
    // Called only for its effect: filling the table asks every listed type for its descriptor.
    TheTable();
    // Its first use builds the descriptions of descriptions, which reflection needs.
    google::protobuf::DescriptorPool::generated_pool();
}

} // namespace lorimel::proto
