/*
 * Each test sends requests through Exchange to a running test server, compares the returned error
 * code, and then reads back what the server kept. One logged-in client, one server and
 * serverOptions are shared by the steps of a test, so later steps build on the rows and logins
 * that earlier ones left. Tests that need small limits call Restart first, which puts the limits
 * in force before any request is counted against them. The fixture's helpers build or send one
 * kind of request each, and the tests vary only the value under test.
 */
#include "protocol/Sha1.h"
#include "protocol/root.pb.h"
#include "sdk/online/account/AccountManager.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>
#include <google/protobuf/unknown_field_set.h>

#include <limits>

namespace lorimel {
namespace {

/// Well-formed, correctly signed requests from a logged-in client, whose values are what no game would send.
class HostileValuesTest : public OnlineTest {
protected:
    // A failed login is recorded as a test failure but does not stop the test body. The ASSERT
    // macros cannot be used here because they return from the function, which a constructor does
    // not allow.
    HostileValuesTest() { EXPECT_TRUE(LogIn()); }

    /// Starts the server again with limits that a test can reach.
    void Restart(const server::ServerLimits& limits)
    {
        // The limits are written to serverOptions while no server is running, so the next
        // StartServer reads them. The device is then started and logged in again, so that the test
        // goes on with a logged-in client.
        StopServer();
        serverOptions.limits = limits;
        StartServer();
        StartDevice("first");
        EXPECT_TRUE(LogIn());
    }

    // Only builds the request, so the caller decides when to send it and what code to expect.
    proto::CLogin DeviceLogin(const std::string& device)
    {
        proto::CLogin request;
        request.set_device_id(device);
        // The checksum covers the device id followed by the secret, in that order. It is worked
        // out from whatever id is passed in, so an oversized or odd id still carries a matching
        // checksum and is judged on its own merits.
        request.set_checksum(Sha1::HashEx(device + serverOptions.secret));
        return request;
    }

    Outcome<proto::SLogin> FacebookLogin(const std::string& device)
    {
        proto::CLogin request;
        request.set_device_id(device);
        // The token is the same on each call, so logins from different devices all land on one
        // account. The session limit test depends on this.
        request.set_facebook_token("one account");
        return Exchange(request);
    }

    ErrorCode Support(const std::string& text)
    {
        proto::CSendUserComplainMessage request;
        request.mutable_message()->set_message(text);
        return Exchange(request).code;
    }

    // Returns the texts in the order the server lists them, which the tests compare too. The reply
    // is read without looking at the code, so a listing that fails is not a case this helper
    // handles.
    std::vector<std::string> SupportMessages()
    {
        std::vector<std::string> texts;
        const auto listed = Exchange(proto::CListUserComplainMessage{});
        for (const auto& message : listed.reply.value().messages())
            texts.push_back(message.message());
        return texts;
    }

    Outcome<proto::SPreparePayment> Prepare(const std::string& product)
    {
        proto::CPreparePayment request;
        request.set_product_id(product);
        return Exchange(request);
    }

    ErrorCode Fulfil(const std::string& payment)
    {
        proto::CFulfillPayment request;
        request.set_payment_id(payment);
        return Exchange(request).code;
    }

    std::string StoredSave()
    {
        proto::CGetProfile request;
        // The highest 64-bit value stands for a version that no stored save has: an update to 2^63
        // is already expected to be refused. The request therefore cannot claim to hold the stored
        // version.
        request.set_old_version(~0ull);
        return Exchange(request).reply.value().profile().json();
    }

    int Unfulfilled() { return Exchange(proto::CListUnfulfilledPayments{}).reply.value().payments_size(); }

    /// Replaces the caller's save, or makes it. Versions are counted from the stored one.
    ErrorCode UpdateProfile(const std::string& json, std::uint64_t rise = 1, std::uint64_t seen = 0)
    {
        proto::CGetProfile get;
        get.set_old_version(~0ull);
        const auto found = Exchange(get);
        // With no save stored yet, the first one is created and rise and seen are ignored. A test
        // of version handling therefore needs a save in place beforehand.
        if (found.code == ErrorCode::ProfileNotExistsError) {
            proto::CCreateProfile create;
            create.mutable_profile()->set_json(json);
            return Exchange(create).code;
        }
        const std::uint64_t stored = found.reply.value().profile().version();
        proto::CUpdateProfile request;
        request.mutable_profile()->set_json(json);
        // With version 5 stored, the defaults send version 6 on top of 5, a plain successor. A
        // rise of 2 and a seen of 1 send version 7 on top of 6, which was never stored, and so a
        // conflict is expected.
        request.mutable_profile()->set_version(stored + rise);
        request.set_old_version(stored + seen);
        return Exchange(request).code;
    }
};

// Exactly 1,048,576 bytes of a letter that needs no escaping in JSON, so wrapping it in two quotes
// gives a valid JSON string.
const std::string kMegabyte(std::size_t{1} << 20, 'x');
/// As long as a text may be: the longest support message that the game lets a player type, in four-byte characters.
const std::string kLongestText = [] {
    // The result is 1000 characters but 4000 bytes, so a bound that counted bytes as characters
    // would refuse it.
    std::string text;
    for (int character = 0; character < 1000; ++character)
        text += "\xF0\x9F\x8C\x8A";
    return text;
}();

TEST_F(HostileValuesTest, RefusesEveryTextAndListPastItsBoundOnEveryRouteAndKeepsNothingOfIt)
{
    // The cases run in this order against one server and one player. The save of a megabyte has to
    // come before the two version cases: they need a stored save, or UpdateProfile would create
    // one and not test the versions.
    const struct {
        const char* what;
        std::function<ErrorCode()> send;
        ErrorCode expected;
    } kCases[] = {
        {"a device id of a megabyte", [&] { return Exchange(DeviceLogin(kMegabyte)).code; }, ErrorCode::ParameterError},
        {"a Facebook token of a megabyte",
         [&] {
             proto::CLogin request;
             // A short device id leaves the token as the only value out of bounds.
             request.set_device_id("tablet");
             request.set_facebook_token(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a Facebook token to bind",
         [&] {
             proto::CBindFacebook request;
             request.set_facebook_token(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"an invitation",
         [&] {
             proto::CInviteFinished request;
             request.set_invite_code(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a configuration entry",
         [&] {
             proto::CGetConfig request;
             request.set_route(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a product", [&] { return Prepare(kMegabyte).code; }, ErrorCode::ParameterError},
        {"a payment to verify",
         [&] {
             proto::CVerifyPayment request;
             request.set_payment_id(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a transaction",
         [&] {
             proto::CVerifyPayment request;
             // A real payment is prepared first, so the transaction id is the only thing to object
             // to. The payment stays open after the refusal and is one of the three counted at the
             // end.
             request.set_payment_id(Prepare(SoldProduct(0)).reply.value().payment().payment_id());
             request.set_transaction_id(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a payment to fulfil", [&] { return Fulfil(kMegabyte); }, ErrorCode::ParameterError},
        {"a mail to claim",
         [&] {
             proto::CClaimMail request;
             request.set_mail_id(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a support message", [&] { return Support(kMegabyte); }, ErrorCode::ParameterError},
        {"a support message's device",
         [&] {
             proto::CSendUserComplainMessage request;
             request.mutable_message()->set_message("Help");
             request.mutable_message()->set_device_model(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"an analytics batch of a million events",
         [&] {
             proto::CSendEvents request;
             // The events are empty, so the length of the list is what is out of bounds, not a
             // text inside it.
             for (int event = 0; event < 1'000'000; ++event)
                 request.add_bi_events();
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"an analytics event's device",
         [&] {
             proto::CSendEvents request;
             // The event's device id is bounded separately from its payload, which may be a
             // megabyte in a later case.
             request.add_bi_events()->mutable_common()->set_device_id(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},

        // What may be that long, or is merely odd, is served.
        {"the longest support message", [&] { return Support(kLongestText); }, ErrorCode::Success},
        {"a save of megabytes", [&] { return UpdateProfile("\"" + kMegabyte + "\""); }, ErrorCode::Success},
        {"a save that follows a version never stored", [&] { return UpdateProfile("{}", 2, 1); },
         ErrorCode::ProfileVersionConflictionError},
        {"a save whose version is past 64 signed bits", [&] { return UpdateProfile("{}", std::uint64_t{1} << 63); },
         ErrorCode::ParameterError},
        {"a receipt of a megabyte",
         [&] {
             proto::CVerifyPayment request;
             request.set_payment_id(Prepare(SoldProduct(1)).reply.value().payment().payment_id());
             // The expected code is the one for a failed verification, not for a bad parameter:
             // the receipt passes the length check and is then judged as a receipt.
             request.set_receipt(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::PaymentVerifyError},
        {"an analytics event of a megabyte",
         [&] {
             proto::CSendEvents request;
             // This is the one batch that is accepted, and the count of batches after the loop
             // relies on that.
             request.add_bi_events()->set_payload(kMegabyte);
             return Exchange(request).code;
         },
         ErrorCode::Success},
        {"a device id with NULs and quotes",
         [&] { return Exchange(DeviceLogin(std::string{"a\0'; DROP TABLE devices; --", 28})).code; },
         ErrorCode::Success},
        {"a product that reads as SQL", [&] { return Prepare("x' OR 1=1; --").code; },
         ErrorCode::HomeShopNoProductError},

        // Ids that rows keep are bounded far tighter than other texts: the game draws device ids of 128 characters.
        {"a device id of 129 bytes", [&] { return Exchange(DeviceLogin(std::string(129, 'd'))).code; },
         ErrorCode::ParameterError},
        {"a device id of 128 bytes", [&] { return Exchange(DeviceLogin(std::string(128, 'd'))).code; },
         ErrorCode::Success},
        {"a support message's device model of 129 bytes",
         [&] {
             proto::CSendUserComplainMessage request;
             request.mutable_message()->set_message("Help");
             request.mutable_message()->set_device_model(std::string(129, 'm'));
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
        {"a transaction of 129 bytes",
         [&] {
             proto::CVerifyPayment request;
             request.set_payment_id(Prepare(SoldProduct(2)).reply.value().payment().payment_id());
             request.set_transaction_id(std::string(129, 't'));
             return Exchange(request).code;
         },
         ErrorCode::ParameterError},
    };
    // The trace names the case in a failure message. EXPECT lets the remaining cases run after a
    // failure, though they then start from a different state.
    for (const auto& [what, send, expected] : kCases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(send(), expected);
    }

    // The three products prepared for a transaction or a receipt.
    EXPECT_EQ(Unfulfilled(), 3);
    // Two of the refused messages had the acceptable text "Help" and only a device model too long.
    // Neither may show up here, so a refusal has to drop the whole message.
    EXPECT_THAT(SupportMessages(), testing::ElementsAre(kLongestText));
    EXPECT_EQ(Server().AnalyticsBatches().size(), 1u);
    // The later updates sent "{}" with bad versions. Finding the megabyte here shows that they did
    // not overwrite it.
    EXPECT_EQ(StoredSave(), "\"" + kMegabyte + "\"");
}

TEST_F(HostileValuesTest, BoundsWhatEachPlayerCanPileUp)
{
    server::ServerLimits limits;
    limits.supportMessagesPerPlayer = 3;
    limits.openPaymentsPerPlayer = 2;
    limits.closedUnpaidPaymentsPerPlayer = 2;
    limits.sessionsPerPlayer = 3;
    Restart(limits);

    // Support messages: the newest are kept.
    for (const char* text : {"1", "2", "3", "4", "5"})
        EXPECT_EQ(Support(text), ErrorCode::Success);
    EXPECT_THAT(SupportMessages(), testing::ElementsAre("3", "4", "5"));

    // Open purchases: a newcomer waits until one is delivered, since one that is paid may never be dropped.
    const std::string first = Prepare(SoldProduct(0)).reply.value().payment().payment_id();
    // This second open payment reaches the limit of 2, so the next request for another product is
    // refused.
    EXPECT_EQ(Prepare(SoldProduct(1)).code, ErrorCode::Success);
    EXPECT_EQ(Prepare(SoldProduct(2)).code, ErrorCode::ParameterError);
    // Asking again for a product with an open payment returns that same payment, so it succeeds
    // even at the limit.
    EXPECT_EQ(Prepare(SoldProduct(0)).reply.value().payment().payment_id(), first);
    EXPECT_EQ(Fulfil(first), ErrorCode::Success);
    EXPECT_EQ(Prepare(SoldProduct(2)).code, ErrorCode::Success);
    EXPECT_EQ(Unfulfilled(), 2);

    // Purchases closed without a receipt: only the newest are still known.
    std::vector<std::string> closed = {first};
    // Products 1 and 2 are still open, so Prepare hands back their payments, while 3 and 4 get new
    // ones. Payments close in the order 0, 1, 2, 3, 4, and a limit of 2 leaves those of 3 and 4
    // known.
    for (std::size_t product = 1; product <= 4; ++product) {
        closed.push_back(Prepare(SoldProduct(product)).reply.value().payment().payment_id());
        EXPECT_EQ(Fulfil(closed.back()), ErrorCode::Success);
    }
    EXPECT_EQ(Fulfil(closed.front()), ErrorCode::PaymentNotExistsError);
    // Fulfilling a payment that is closed but still known succeeds again, so a repeated request
    // does no harm to the client.
    EXPECT_EQ(Fulfil(closed.back()), ErrorCode::Success);

    // Logins: one account on more devices than it may be logged in on at once ends the login renewed longest ago.
    std::vector<std::string> refreshTokens;
    for (const char* device : {"d1", "d2", "d3", "d4"})
        refreshTokens.push_back(FacebookLogin(device).reply.value().refresh_token());
    // The device id stays "d1" for all the renewals below and only the token changes, so the token
    // decides the outcome.
    proto::CLogin renewal;
    renewal.set_device_id("d1");
    renewal.set_refresh_token(refreshTokens.front());
    // Four logins against a limit of 3 push out the oldest, that of d1.
    EXPECT_EQ(Exchange(renewal).code, ErrorCode::RefreshTokenExpireError);
    renewal.set_refresh_token(refreshTokens.back());
    EXPECT_EQ(Exchange(renewal).code, ErrorCode::Success);
    // Logging in again and again on one device holds one login.
    for (int again = 0; again < 10; ++again)
        EXPECT_EQ(FacebookLogin("d4").code, ErrorCode::Success);
    // The login of d2 is now the one renewed longest ago. Had the ten logins on d4 each counted as
    // a new one, it would have been the first to go.
    renewal.set_refresh_token(refreshTokens[1]);
    EXPECT_EQ(Exchange(renewal).code, ErrorCode::Success);
}

TEST_F(HostileValuesTest, KeepsOnlyWhatItCanVouchForOfASupportMessage)
{
    proto::CSendUserComplainMessage request;
    proto::UserComplainMessage& message = *request.mutable_message();
    message.set_message("Help");
    // Time and player id are filled with values that cannot be right, so the checks below can tell
    // whether the server replaced them.
    message.set_created_at(std::numeric_limits<std::uint64_t>::max());
    message.set_player_id(12345);
    // A field that no schema declares, of a megabyte.
    message.GetReflection()->MutableUnknownFields(&message)->AddLengthDelimited(99, kMegabyte);
    // The clock is read on both sides of the exchange, so the server's own timestamp must fall
    // between the two readings, ends included.
    const auto before = static_cast<std::uint64_t>(serverOptions.clock());
    EXPECT_EQ(Exchange(request).code, ErrorCode::Success);
    const auto after = static_cast<std::uint64_t>(serverOptions.clock());

    // The message is copied out of the reply. A reference would dangle, since the temporary reply
    // is gone at the end of this statement.
    const auto listed = Exchange(proto::CListUserComplainMessage{}).reply.value().messages().at(0);
    EXPECT_GE(listed.created_at(), before);
    EXPECT_LE(listed.created_at(), after);
    EXPECT_EQ(listed.player_id(), AccountManager::Instance().LoginResult()->player_id());
    // Protobuf parsing keeps fields it does not know, so an empty set means that the server did
    // not send the extra field back.
    EXPECT_TRUE(listed.GetReflection()->GetUnknownFields(listed).empty());
}

TEST_F(HostileValuesTest, AFullDatabaseRefusesWritesAndKeepsWhatItHolds)
{
    server::ServerLimits limits;
    // Four saves of just over one MiB, one for each device, cannot fit into 3 MiB, so at least one
    // write has to fail.
    limits.databaseBytes = std::uint64_t{3} << 20;
    Restart(limits);
    const std::string save = "\"" + kMegabyte + "\"";
    EXPECT_EQ(UpdateProfile(save), ErrorCode::Success);

    std::vector<ErrorCode> codes;
    for (const char* device : {"second", "third", "fourth"}) {
        // Each device is a player of its own, so the saves add up instead of replacing one
        // another.
        StartDevice(device);
        EXPECT_TRUE(LogIn());
        codes.push_back(UpdateProfile(save));
    }
    // Which save is the first to be refused depends on what else the database stores, so the check
    // asks only that one of them was.
    EXPECT_THAT(codes, testing::Contains(ErrorCode::UnknownError));

    // serverOptions still holds the small limit, so the nearly full database has to open again
    // under it and give back the first save.
    StopServer();
    StartServer();
    EXPECT_FALSE(Server().StartedAfresh());
    StartDevice("first");
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(StoredSave(), save);
}

TEST_F(HostileValuesTest, NewPlayersPastTheirShareOfTheDatabaseAreRefusedAndThoseWhoExistGoOn)
{
    server::ServerLimits limits;
    limits.databaseBytes = std::uint64_t{8} << 20;
    // The save below takes 1,048,578 bytes with its quotes. That alone exceeds the share of 1 MiB
    // for new players but leaves most of the 8 MiB free.
    limits.newPlayersBytes = std::uint64_t{1} << 20;
    Restart(limits);
    EXPECT_EQ(Exchange(DeviceLogin("second")).code, ErrorCode::Success);
    const std::string save = "\"" + kMegabyte + "\"";
    EXPECT_EQ(UpdateProfile(save), ErrorCode::Success);

    // Neither a device nor a Facebook account makes one more, however often it asks.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(Exchange(DeviceLogin("third")).code, ErrorCode::UnknownError);
        EXPECT_EQ(FacebookLogin("third").code, ErrorCode::UnknownError);
    }

    // The players who exist still log in and back up their saves, larger ones too.
    EXPECT_EQ(Exchange(DeviceLogin("second")).code, ErrorCode::Success);
    StartDevice("first");
    EXPECT_TRUE(LogIn());
    // As it logs in the game looks at its copy on the server, and sends its own save over one that is no save.
    RunSeconds(1);
    // At 2 MiB and two quotes, this save is larger than the whole share for new players, so its
    // success shows that the share does not bind players who exist.
    const std::string larger = "\"" + kMegabyte + kMegabyte + "\"";
    EXPECT_EQ(UpdateProfile(larger), ErrorCode::Success);
    EXPECT_EQ(StoredSave(), larger);
}

} // namespace
} // namespace lorimel
