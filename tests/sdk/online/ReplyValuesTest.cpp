/*
 * Serves the client replies that are correctly framed and encrypted but carry values past the
 * limits in PeerLimits.h or otherwise implausible, and checks what the game receives. Two tests
 * run tables of cases through Answer, which restarts the client against a one-reply peer, sends
 * the request and keeps a copy of what the callback was given. Lists are expected to lose entries
 * while the rest arrives; a bad value outside a list costs the whole reply. The last test goes
 * through StorageManager, where a bad version must neither acknowledge an upload nor raise a
 * conflict.
 */
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/http/PeerLimits.h"
#include "protocol/RC4.h"
#include "protocol/account.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/payment.pb.h"
#include "protocol/profile.pb.h"
#include "protocol/user_complain.pb.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "support/OnlineTest.h"
#include "support/Restorer.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>

#include <limits>

namespace lorimel {
namespace {

namespace limits = peer_limits;
using Connection = ScriptedPeer::Connection;
using testing::HasSubstr;

// An ordinary time in milliseconds, far below kMaxServerClockMillis, so an entry built on it is
// kept and only its neighbours in the list are at fault.
constexpr std::uint64_t kNoon = 1'767'268'800'000;
// The largest 64-bit value, so adding even 1 to it wraps round to 0.
constexpr std::uint64_t kLatest = std::numeric_limits<std::uint64_t>::max();

/// A server whose replies are well formed and whose values are hostile.
class ReplyValuesTest : public OnlineTest {
protected:
    // The code stays Success when the reply callback runs, as that one sets nothing but the reply.
    // A null reply means that the error callback was given none.
    struct Delivered {
        ErrorCode code = ErrorCode::Success;
        std::string message;
        std::shared_ptr<proto::Message> reply;
    };

    /// What the game is handed when the server answers the request with `hostile` and that error number.
    Delivered Answer(const proto::Message& request, const proto::Message& hostile, int errorNumber = 0)
    {
        // Encrypted with the secret the client shares with the server, so the reply gets as far as
        // the check of its values instead of failing to decrypt.
        const std::string bytes = RC4::Encrypt(serverOptions.secret, hostile.SerializeAsString());
        const ScriptedPeer peer{[&](Connection& client) {
            client.ReadRequest();
            client.Write(
                ScriptedPeer::Response(200, fmt::format("x-errno: {}\r\nx-errmsg: ok\r\n", errorNumber), bytes));
        }};
        RestartAgainst(peer.Url());
        std::optional<Delivered> delivered;
        // The concrete type is unknown here, so New() makes an empty message of the same type to
        // copy into. The copy lets the test inspect the reply after the callback has returned, and
        // null stays null so that a withheld reply can be told from an empty one.
        const auto keep = [](const proto::Message* reply) {
            std::shared_ptr<proto::Message> copy;
            if (reply) {
                copy.reset(reply->New());
                copy->CopyFrom(*reply);
            }
            return copy;
        };
        APIManager::Instance().Send(
            request, [&](const proto::Message& reply) { delivered = Delivered{.reply = keep(&reply)}; },
            [&](ErrorCode code, const std::string& message, const proto::Message* reply) {
                delivered = Delivered{code, message, keep(reply)};
            });
        RunUntil([&] { return delivered.has_value(); });
        return *delivered;
    }
};

proto::Mail MailOf(const std::string& id, const std::string& text = "Welcome back")
{
    proto::Mail mail;
    mail.set_mail_id(id);
    mail.mutable_mail_info()->set_message(text);
    return mail;
}

/// Mails of nothing but their ids, so that hundreds of thousands fit in one reply.
proto::SListMail Mailbox(int count)
{
    // The ids count up from 0, so the first thousand mails of Mailbox(300'000) equal
    // Mailbox(1000). The tests rely on that to show that a long list keeps its beginning.
    proto::SListMail list;
    for (int mail = 0; mail < count; ++mail)
        list.add_mails()->set_mail_id(std::to_string(mail));
    return list;
}

proto::Activity ActivityOf(const std::string& id, std::uint64_t start, std::uint64_t end,
                           const std::string& config = "")
{
    proto::Activity activity;
    activity.set_activity_id(id);
    activity.set_activity_type("OPS_EVENT_TYPE_WIN_STREAK");
    activity.set_start_time(start);
    activity.set_end_time(end);
    activity.set_config(config);
    return activity;
}

proto::SGetActivities Activities(std::initializer_list<proto::Activity> activities)
{
    proto::SGetActivities reply;
    for (const proto::Activity& activity : activities)
        *reply.add_activities() = activity;
    return reply;
}

proto::SListUserComplainMessage Conversation(std::initializer_list<std::uint64_t> times)
{
    proto::SListUserComplainMessage reply;
    for (const std::uint64_t time : times) {
        proto::UserComplainMessage& message = *reply.add_messages();
        message.set_message("Thank you");
        message.set_created_at(time);
    }
    return reply;
}

// Too many entries shorten a list to its first 1000, while an entry that breaks a bound of its own
// disappears and its neighbours stay in order. Either way the request succeeds and a warning names
// the field.
TEST_F(ReplyValuesTest, EachListIsCutToItsBoundAndEachEntryPastItsOwnIsLeftOutAlone)
{
    ASSERT_TRUE(LogIn());
    const std::string megabyte(std::size_t{1} << 20, 'x');
    const std::string longId(limits::kMaxReplyIdBytes + 1, '7');

    // Three mails are built: the first has 5000 rewards, the second one reward of exactly the
    // greatest amount allowed, and the third the amounts 1 and 4294967295, whose sum would be 0 in
    // 32 bits. Only the middle one may arrive, which also shows that the bound itself is still
    // accepted.
    proto::SListMail rewards;
    *rewards.add_mails() = MailOf("many");
    for (int reward = 0; reward < 5000; ++reward)
        rewards.mutable_mails(0)->add_rewards()->set_reward_value(1);
    proto::SListMail oneReward = Mailbox(1);
    oneReward.mutable_mails(0)->add_rewards()->set_reward_value(limits::kMaxRewardAmount);
    rewards.MergeFrom(oneReward);
    *rewards.add_mails() = MailOf("wrapping");
    rewards.mutable_mails(2)->add_rewards()->set_reward_value(1);
    rewards.mutable_mails(2)->add_rewards()->set_reward_value(std::numeric_limits<std::uint32_t>::max());

    proto::SGetResActivities paths;
    proto::ResActivity& rooms = *paths.add_activities();
    for (int path = 0; path < 5000; ++path)
        rooms.add_resource_path(fmt::format("rooms/{}.ab", path));
    // DeleteSubrange takes a start and a count, so paths 0 to 999 remain of the 5000. The copy is
    // made first, because the full list is the hostile reply.
    proto::SGetResActivities fewerPaths = paths;
    fewerPaths.mutable_activities(0)->mutable_resource_path()->DeleteSubrange(1000, 4000);

    proto::SListMail longText;
    *longText.add_mails() = MailOf("long", megabyte);
    longText.MergeFrom(Mailbox(2));
    *longText.add_mails() = MailOf(longId);

    proto::SGetPlayerProperties properties;
    for (int property = 0; property < 5000; ++property)
        (*properties.mutable_player_properties())[fmt::format("p{:04}", property)] = "1";

    proto::SLogin tests;
    tests.set_token("t");
    (*tests.mutable_abtests())["levels"] = "B";
    // Copied while the message holds only the valid test, because the two entries added next, one
    // with a name a byte too long and one with a megabyte of value, must be missing from the
    // result.
    proto::SLogin someTests = tests;
    (*tests.mutable_abtests())[std::string(limits::kMaxReplyIdBytes + 1, 'n')] = "A";
    (*tests.mutable_abtests())["colours"] = megabyte;

    proto::SListUnfulfilledPayments payments;
    for (int payment = 0; payment < 100'000; ++payment) {
        payments.add_payments()->set_product_id("coins_1");
        payments.mutable_payments()->rbegin()->set_payment_id(std::to_string(payment));
    }
    proto::SListUnfulfilledPayments firstPayments = payments;
    firstPayments.mutable_payments()->DeleteSubrange(1000, 99'000);

    const proto::Activity running = ActivityOf("running", kNoon - 1, kNoon + 1);
    const proto::SGetActivities justRunning = Activities({running});
    const proto::SListMail thousandMails = Mailbox(1000);
    const proto::SListMail twoMails = Mailbox(2);
    const proto::SListUserComplainMessage oneMessage = Conversation({kNoon});
    // The expected replies are named locals because the table keeps bare pointers to them. The
    // temporaries among the requests and hostile replies bind directly to reference members of a
    // braced aggregate, which extends their lives to that of the table; passing them through a
    // constructor would leave the references dangling.
    const struct {
        const char* what;
        const proto::Message& request;
        // An rvalue reference takes both a temporary and a moved local without copying hundreds of
        // thousands of entries. Nothing is moved out of it, since Answer only reads it.
        proto::Message&& hostile;
        /// Null where only the count is known, as a map keeps no order.
        const proto::Message* expected;
        const char* logged;
    } kCases[] = {
        {"a million mails", proto::CListMail{}, Mailbox(300'000), &thousandMails, "SListMail.mails holds 300000"},
        {"a list inside a list", proto::CGetResActivities{}, std::move(paths), &fewerPaths,
         "ResActivity.resource_path holds 5000"},
        // None of a mail's goods are given unless all can be.
        {"more goods than a mail may give, or than a counter holds", proto::CListMail{}, std::move(rewards), &oneReward,
         "2 of the entries of SListMail.mails are left out, the first as Mail.rewards holds more than"},
        {"a megabyte of mail text and an id too long", proto::CListMail{}, std::move(longText), &twoMails,
         "2 of the entries of SListMail.mails are left out, the first as MailInfo.message is longer than the 16384"},
        {"a map of thousands", proto::CGetPlayerProperties{}, std::move(properties), nullptr,
         "SGetPlayerProperties.player_properties holds 5000"},
        {"names of tests too long for the save", proto::CLogin{}, std::move(tests), &someTests,
         "2 of the entries of SLogin.abtests are left out, the first as AbtestsEntry."},
        {"a hundred thousand payments", proto::CListUnfulfilledPayments{}, std::move(payments), &firstPayments,
         "SListUnfulfilledPayments.payments holds 100000"},
        {"activities that start beyond the calendar, end before they start or bring two megabytes of settings",
         proto::CGetActivities{},
         Activities({ActivityOf("beyond", kLatest, kLatest), running, ActivityOf("backwards", kNoon, kNoon - 1),
                     ActivityOf("heavy", kNoon, kNoon + 1, megabyte + megabyte)}),
         &justRunning, "3 of the entries of SGetActivities.activities are left out"},
        {"messages of support written at the end of time", proto::CListUserComplainMessage{},
         Conversation({kLatest, kNoon, limits::kMaxServerClockMillis + 1}), &oneMessage,
         "UserComplainMessage.created_at is past the 253402300799999"},
    };
    for (const auto& [what, request, hostile, expected, logged] : kCases) {
        SCOPED_TRACE(what);
        std::vector<std::string> warnings;
        // SetHandler returns the handler it replaces, and the guard puts that one back at the end
        // of each case. The guard is declared after the list of warnings, so the handler is gone
        // before the list it writes to.
        const ScopeExit restore{[usual = Log::SetHandler([&](LogLevel level, std::string_view line) {
                                     if (level == LogLevel::Warning)
                                         warnings.emplace_back(line);
                                 })] { Log::SetHandler(usual); }};
        const Delivered delivered = Answer(request, hostile);
        // Has to end the test on failure, because an error may come with a null reply, which the
        // next line would dereference.
        ASSERT_EQ(delivered.code, ErrorCode::Success) << delivered.message;
        const proto::Message& reply = *delivered.reply;
        if (expected) {
            EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(reply, *expected))
                << reply.ShortDebugString().substr(0, 300);
        } else {
            // The map is the first field of SGetPlayerProperties, the one case without an expected
            // message. Reflection counts a map's entries as it does those of a repeated field.
            const auto& list = *reply.GetDescriptor()->field(0);
            EXPECT_EQ(reply.GetReflection()->FieldSize(reply, &list), int(limits::kMaxReplyEntries));
        }
        EXPECT_THAT(warnings, testing::Contains(HasSubstr(logged)));
    }
}

// With no list entry to leave out, one bad field makes a successful answer an UnknownError. If the
// server already reported an error, its code and message are kept and only the attached reply is
// withheld.
TEST_F(ReplyValuesTest, AValuePastItsBoundOutsideAnyListRefusesTheWholeReply)
{
    ASSERT_TRUE(LogIn());
    proto::SGetProfile versionAtTheTop;
    versionAtTheTop.mutable_profile()->set_version(kLatest);
    proto::SGetProfile versionPastTheBound;
    // The smallest version refused: the bound of 9007199254740992 is itself allowed, so this is
    // 9007199254740993. The case above it takes the other end of the range.
    versionPastTheBound.mutable_profile()->set_version(limits::kMaxSaveVersion + 1);
    proto::SPreparePayment longPayment;
    longPayment.mutable_payment()->set_payment_id(std::string(std::size_t{1} << 20, '1'));
    proto::SLogin longToken;
    longToken.set_token(std::string(limits::kMaxReplyTextBytes + 1, 't'));
    constexpr int kConflict = static_cast<int>(ErrorCode::ProfileVersionConflictionError);

    const struct {
        const char* what;
        const proto::Message& request;
        const proto::Message& hostile;
        int errorNumber;
        ErrorCode code;
        const char* message;
    } kCases[] = {
        {"a save at the top of its versions", proto::CGetProfile{}, versionAtTheTop, 0, ErrorCode::UnknownError,
         "the reply's Profile.version is past the 9007199254740992 allowed"},
        {"a conflicting save past the bound", proto::CGetProfile{}, versionPastTheBound, kConflict,
         ErrorCode::ProfileVersionConflictionError, "ok"},
        {"a payment id of a megabyte", proto::CPreparePayment{}, longPayment, 0, ErrorCode::UnknownError,
         "the reply's Payment.payment_id is longer than the 256 bytes allowed"},
        {"a token too long", proto::CLogin{}, longToken, 0, ErrorCode::UnknownError,
         "the reply's SLogin.token is longer"},
    };
    for (const auto& [what, request, hostile, errorNumber, code, message] : kCases) {
        SCOPED_TRACE(what);
        const Delivered delivered = Answer(request, hostile, errorNumber);
        EXPECT_EQ(delivered.code, code);
        EXPECT_THAT(delivered.message, HasSubstr(message));
        // Checked in the conflict case too, where the code and message look ordinary, so that the
        // game cannot pick up the refused save from the error callback.
        EXPECT_FALSE(delivered.reply);
    }
}

// An upload is answered either with a conflict or with a confirmation, each carrying a version
// that the client cannot accept. The local save must stay as it was and still count as not
// uploaded.
TEST_F(ReplyValuesTest, ASavesVersionThatCouldWrapRoundOrWasNeverSentLeavesTheUploadsDue)
{
    constexpr int kConflict = static_cast<int>(ErrorCode::ProfileVersionConflictionError);
    // The last version, 1099511627776, is well within kMaxSaveVersion, so a check of the bound
    // alone would let it through. It is wrong only because the client never sent it.
    const struct {
        const char* what;
        int errorNumber;
        std::uint64_t version;
    } kCases[] = {
        {"a conflicting copy at the top of the versions", kConflict, kLatest},
        {"a conflicting copy past the bound", kConflict, limits::kMaxSaveVersion + 1},
        {"a confirmation at the top of the versions", 0, kLatest},
        {"a confirmation of a version never sent", 0, std::uint64_t{1} << 40},
    };
    ASSERT_TRUE(LogIn());
    for (const auto& [what, errorNumber, version] : kCases) {
        SCOPED_TRACE(what);
        proto::SUpdateProfile stored;
        stored.mutable_profile()->set_version(version);
        // A different name from the local one, so that taking over the server's copy would show in
        // the last check of the loop.
        stored.mutable_profile()->set_json(R"({"StorageCommon":{"playerId":1,"name":"Someone else"}})");
        const std::string bytes = RC4::Encrypt(serverOptions.secret, stored.SerializeAsString());
        const ScriptedPeer peer{[&](Connection& client) {
            // One connection may carry several requests, and an empty string ends the loop. Only
            // the upload gets the case's error number and save; everything else is answered with
            // success and no body.
            for (std::string request = client.ReadRequest(); !request.empty(); request = client.ReadRequest()) {
                const bool upload = request.starts_with("POST /api/profile ");
                client.Write(ScriptedPeer::Response(
                    200, fmt::format("x-errno: {}\r\nx-errmsg: ok\r\n", upload ? errorNumber : 0),
                    upload ? bytes : ""));
            }
        }};
        RestartAgainst(peer.Url());
        StorageManager& storage = StorageManager::Instance();
        int conflicts = 0;
        Restorer listening;
        listening.Subscribe<ProfileConflictEvent>(EventManager::Instance(), [&](const auto&) { ++conflicts; });
        // Changes the save so that there is something to upload, with a value that differs from
        // case to case and from the name in the server's copy.
        storage.GetStorage<StorageCommon>()->name = what;

        storage.UploadProfile();
        RunUntil([&] { return !storage.SyncLock(); });
        EXPECT_EQ(conflicts, 0);
        EXPECT_FALSE(storage.InConflict());
        // Had the client accepted the version in the answer, the acknowledged version would be far
        // ahead of the local one, and later changes would seem to have been uploaded already.
        EXPECT_LT(storage.RemoteVersionACK(), storage.LocalVersion());
        EXPECT_EQ(storage.GetStorage<StorageCommon>()->name.Get(), what);
    }
}

} // namespace
} // namespace lorimel
