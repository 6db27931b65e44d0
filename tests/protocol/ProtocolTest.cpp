/*
 * Pins down the bytes that messages turn into and which bytes are accepted back. Most tests write
 * expected bytes as spaced hex, turn them into a string with Bytes, and reach a message type by
 * name through Find and the registry. From there a message is filled, serialised and compared, or
 * bytes are parsed and either read or refused. Later tests cover names, text repair, ciphers, and
 * the sealed body that joins serialising, encryption and gzip.
 */
#include "protocol/Body.h"
#include "protocol/Enums.h"
#include "protocol/Gzip.h"
#include "protocol/MessageTypeRegistry.h"
#include "protocol/RC4.h"
#include "protocol/Sha1.h"
#include "protocol/Wire.h"
#include "protocol/account.pb.h"
#include "protocol/bi.pb.h"
#include "protocol/root.pb.h"
#include "support/NodePeer.h"

#include <gmock/gmock.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>

namespace lorimel {
namespace {

using proto::MessageTypeRegistry;

// Reads hex numbers parted by spaces until one fails to parse, so an empty text gives no bytes and
// "08 AC 02" gives three. The numbers go through an int because extraction into a char would take
// single characters instead.
std::string Bytes(const std::string& hex)
{
    std::string bytes;
    std::istringstream digits{hex};
    for (int byte = 0; digits >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

// Adds the prefix that registry names carry, so tests can use short names. An unknown name gives
// an empty optional, and calling value() on that throws and fails the test.
std::optional<proto::Parser> Find(const std::string& name)
{
    return MessageTypeRegistry::FindByName(MessageTypeRegistry::kPrefix + name);
}

TEST(Protocol, MessagesKeepTheirBytes)
{
    // A tag is the field number times 8 plus the wire type. In the second case 0A is field 1 with
    // a length, 03 the length of "abc", and 80 01 the number 128, which is field 16 as a plain
    // number. Numbers go out seven bits at a time, lowest first: 300 is 44 + 2 * 128, hence AC 02.
    // A negative number takes ten bytes.
    const struct {
        const char* type;
        const char* fields;
        const char* bytes;
    } kCases[] = {
        {"CLogin", "", ""},
        {"CLogin", "device_id: 'abc' platform: 3", "0A 03 61 62 63 80 01 03"},
        {"SLogin", "player_id: 300 has_unread_messages: true config {}", "08 AC 02 30 01 42 00"},
        {"SLogin", "region { time_zone: 'UTC' }", "52 05 32 03 55 54 43"},
        {"SLogin", "abtests { key: 'levelTest' value: 'b' }", "3A 0E 0A 09 6C 65 76 65 6C 54 65 73 74 12 01 62"},
        {"SGetPlayerProperties", "player_properties { key: 'k' value: 'v' }", "0A 06 0A 01 6B 12 01 76"},
        // A map entry leaves out an empty key and an empty text value, never a message value.
        {"SLogin", "abtests { key: 'levelTest' value: '' }", "3A 0B 0A 09 6C 65 76 65 6C 54 65 73 74"},
        {"SGetPlayerProperties", "player_properties { key: '' value: 'v' }", "0A 03 12 01 76"},
        {"SGetPlayerProperties", "player_properties { key: '' value: '' }", "0A 00"},
        {"Mail", "locale_mail_infos { key: '' value {} }", "42 02 12 00"},
        {"SListMail", "mails { locale_mail_infos { key: 'a' value { title: '' } } }", "0A 07 42 05 0A 01 61 12 00"},
        {"Announcement", "locale_msg_infos { key: 'en' value: '' } manual_end: true", "52 04 0A 02 65 6E 58 01"},
        {"BiEventCommon", "debug_event { infos { key: 'a' value: '' } tags: '' }", "62 07 0A 03 0A 01 61 12 00"},
        {"CGetProfile", "old_version: 300", "10 AC 02"},
        {"CUpdateProfile", "profile { json: '{}' version: 7 } old_version: 6", "0A 06 0A 02 7B 7D 10 07 10 06"},
        {"SUpdateProfile", "profile { version: 7 }", "12 02 10 07"},
        {"Profile", "force: true", "18 01"},
        {"Payment", "is_duplicate: true original_transaction_id: 'a'", "78 01 82 01 01 61"},
        {"SGetConfig", "config {}", "42 00"},
        {"SHeartBeat", "timestamp: 300", "08 AC 02"},
        {"Mail", "mail_info {} is_pop: true", "2A 00 50 01"},
        {"UserComplainMessage", "platform: PLATFORM_GOOGLE", "70 03"},
        {"CGetResActivities", "platform: PLATFORM_GOOGLE", "08 03"},
        {"BundleResActivity", "config: 'a' img_url: 'b'", "32 01 61 4A 01 62"},
        {"ShopSaleConfig", "shop_sale_data1: -1", "20 FF FF FF FF FF FF FF FF FF 01"},
        {"SGetAdMediationConfigs", "json: 'a'", "0A 01 61"},
        {"Coupon", "rewards {} rewards { reward_value: 5 }", "22 00 22 02 10 05"},
        {"Gift", "gift_status: CLAIMED gift_info {} is_today: true", "30 01 3A 00 40 01"},
        {"CClaimGifts", "gift_ids: ['a', '']", "0A 01 61 0A 00"},
        {"CListLeaderboard", "leaderboard_id: 'ab' count: 50 desc: true", "0A 02 61 62 18 32 20 01"},
        {"LeaderboardEntry", "player_id: 1 score: 1200 rank: 3", "08 01 10 B0 09 18 03"},
        {"SListLeaderboard", "leaderboard_entries { rank: 3 } me { rank: 3 }", "0A 02 18 03 12 02 18 03"},
        {"CUpdateLeaderboard", "score: '1200'", "12 04 31 32 30 30"},
        {"File", "file_data: '\\1\\377'", "1A 02 01 FF"},
        {"Request", "c_get_profile {}", "82 01 00"},
        {"Response", "errno_: 180 s_get_activities {}", "08 B4 01 A2 04 00"},
        {"BiEvent", "common { has_network: true }", "0A 03 98 03 01"},
        {"BiEventCommon", "error_event { errno_: 'a' }", "5A 03 12 01 61"},
        {"BiEventCommon", "ad_event { predicted_ecpm: 1.5 }", "52 05 2D 00 00 C0 3F"},
        {"CSendEvents", "bi_events {} sent_at: 5", "0A 00 10 05"},
        {"BiEventLorimel", "game_event {}", "62 00"},
        {"BiEventLorimel", "game_event { game_event_type: GAME_EVENT_LOADING_START }", "62 02 08 70"},
        {"BiEventLorimel", "match_level { boost_rocket: 1 is_one_time_event: true }", "52 06 C8 02 01 F0 03 01"},
        {"BiEventLorimel", "item_change { amount: -1 }", "6A 0B 10 FF FF FF FF FF FF FF FF FF 01"},
    };
    for (const auto& [type, fields, bytes] : kCases) {
        SCOPED_TRACE(std::string{type} + " " + fields);
        const proto::Parser parser = Find(type).value();
        const auto message = parser.CreateEmpty();
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, message.get()));
        EXPECT_EQ(proto::Serialize(*message), Bytes(bytes));
        // Reading must undo writing. This also shows that a map entry whose key or value was left
        // out comes back with an empty one and is not lost.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*parser.ParseFrom(Bytes(bytes)), *message));
    }
}

/// Another codec fills every message of the schema, far from the defaults, and judges what we read of those bytes and
/// write back, and which cut-short forms of them we accept.
TEST(Protocol, ACodecWrittenByOthersAgreesOnEveryMessage)
{
    // The peer needs a package that may not be installed; the test is then skipped with the reason
    // and does not fail.
    if (const auto missing = NodePeer::Missing({"protobufjs"}))
        GTEST_SKIP() << *missing;
    const std::string schema =
        (std::filesystem::path{LORIMEL_TEST_PEERS}.parent_path().parent_path() / "src/protocol/schema").string();
    // The peer writes hex without spaces, so digits are taken in pairs here. An empty text gives
    // an empty message.
    const auto fromHex = [](std::string_view hex) {
        std::string bytes;
        for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
            bytes += static_cast<char>(std::stoi(std::string{hex.substr(at, 2)}, nullptr, 16));
        return bytes;
    };
    // The cast keeps bytes above 7F at two digits, FF as "ff", where char is signed.
    const auto toHex = [](std::string_view bytes) {
        std::string hex;
        for (const char byte : bytes)
            hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        return hex;
    };

    // A cut through a text makes the runtime complain of bad UTF-8 before it finds the cut; only the verdicts count.
    const google::protobuf::LogSilencer quiet;
    // The peer is run twice. "samples" prints a line for each message, its name and its bytes.
    // "check" then takes our report on its input and answers with the number of lines it agreed
    // to.
    std::istringstream samples{NodePeer::Run("protobuf-peer.js", {schema, "samples"}, "")};
    std::string report;
    int count = 0;
    // A message without fields comes as its name and an empty text of digits.
    for (std::string line; std::getline(samples, line); ++count) {
        // The space must be there even when no digits follow: without it the name would be the
        // whole line and the next substr would start past its end and throw.
        const std::string name = line.substr(0, line.find(' '));
        const std::string hex = line.substr(name.size() + 1);
        const auto parser = Find(name);
        ASSERT_TRUE(parser) << name << " is in the schema and not in the registry";
        const std::string sent = fromHex(hex);
        std::string readLengths;
        // Tries each shorter form, from no bytes to all but the last, and notes the lengths that
        // are accepted. A cut between two fields leaves a valid message: of 0A 01 61 10 05, the
        // lengths 0 and 3 can be read, and 1, 2 and 4 cannot. A refusal is a result here, so the
        // exception is swallowed.
        for (std::size_t length = 0; length < sent.size(); ++length) {
            try {
                parser->ParseFrom(sent.substr(0, length));
                readLengths += (readLengths.empty() ? "" : ",") + std::to_string(length);
            } catch (const std::runtime_error&) {
            }
        }
        // The whole message is parsed outside the try, so refusing it fails the test. The dash
        // keeps four columns in the line when no shorter form was accepted.
        report += fmt::format("{} {} {} {}\n", name, hex, toHex(proto::Serialize(*parser->ParseFrom(sent))),
                              readLengths.empty() ? "-" : readLengths);
    }
    // Without this, a peer that listed nothing would let the test pass with "checked 0".
    ASSERT_GT(count, 0) << "the peer listed no message";
    EXPECT_EQ(NodePeer::Run("protobuf-peer.js", {schema, "check"}, report), fmt::format("checked {}\n", count));
}

TEST(Protocol, AFloatIsWrittenUnlessItIsZeroOfEitherSign)
{
    proto::BiEventCommon event;
    // The partner keeps the inner message from being empty, so a missing float shows as a length
    // of 3 instead of 8. The five bytes more are the tag 2D, field 5 with four bytes, and the
    // float with its lowest byte first: -1.5 is BFC00000, written 00 00 C0 BF.
    event.mutable_ad_event()->set_partner("a");
    const struct {
        float ecpm;
        const char* bytes;
    } kCases[] = {
        {0.0f, "52 03 12 01 61"},
        {-0.0f, "52 03 12 01 61"},
        {std::numeric_limits<float>::quiet_NaN(), "52 08 12 01 61 2D 00 00 C0 7F"},
        {-1.5f, "52 08 12 01 61 2D 00 00 C0 BF"},
    };
    for (const auto& [ecpm, bytes] : kCases) {
        SCOPED_TRACE(ecpm);
        // The same event is used for all cases, so a zero must also take away the float that an
        // earlier case could have set.
        event.mutable_ad_event()->set_predicted_ecpm(ecpm);
        EXPECT_EQ(proto::Serialize(event), Bytes(bytes));
    }
}

TEST(Protocol, AMapGoesOutInTheOrderOfItsKeysHoweverItWasFilled)
{
    const std::string keys = "abcdefghijkl";
    // Puts the same twelve keys in from either end: backwards, the first index gives 12 - 1 - 0 =
    // 11, the letter l. Both ways must give the same bytes.
    const auto filled = [&](bool backwards) {
        proto::BiEventCommon event;
        auto& infos = *event.mutable_debug_event()->mutable_infos();
        for (std::size_t at = 0; at < keys.size(); ++at)
            infos[std::string(1, keys[backwards ? keys.size() - 1 - at : at])] = "v";
        return proto::Serialize(event);
    };
    // Each entry is a field 1 of its own: key as its field 1, value as its field 2.
    std::string expected = "62";
    for (const char key : keys)
        expected += fmt::format(" 0A 06 0A 01 {:02X} 12 01 76", static_cast<int>(key));
    // The length goes in last, right behind the "62". An entry takes 8 bytes, its own tag and
    // length and 6 of content, so twelve make 96, or 60 in hex. This fits a single length byte up
    // to 15 keys; from 16 on the length would need two.
    expected.insert(2, fmt::format(" {:02X}", keys.size() * 8));
    EXPECT_EQ(filled(true), Bytes(expected));
    EXPECT_EQ(filled(false), Bytes(expected));
}

TEST(Protocol, DamagedBytesGiveAnError)
{
    // In order: a text of 3 bytes with one present, an unfinished tag, field 16 without its value,
    // field number 0, wire type 6, which does not exist, the end of a group that never began, and
    // a length of 4294967295. Parse reports them by an empty result, ParseFrom by an exception.
    for (const char* bytes : {"0A 03 61", "80", "80 01", "00 01", "0E 01", "0C", "0A FF FF FF FF 0F"}) {
        EXPECT_FALSE(proto::Parse<proto::CLogin>(Bytes(bytes))) << bytes;
        EXPECT_THROW(Find("CLogin")->ParseFrom(Bytes(bytes)), std::runtime_error) << bytes;
    }
}

TEST(Protocol, AMessageOfMoreValuesThanItsBoundIsRefusedBeforeItIsRead)
{
    // Copies of one list entry laid end to end are themselves a valid message, so the number of
    // values can be set exactly without building the mails.
    const auto repeated = [](const std::string& hex, std::size_t count) {
        std::string bytes;
        for (const std::string each = Bytes(hex); count > 0; --count)
            bytes += each;
        return bytes;
    };
    constexpr std::size_t kMost = proto::kMaxMessageValues;
    // A mail of no fields is one value; one with its id and a reward of no fields, three.
    const struct {
        // The division rounds down, so the third case stays within the bound and one mail more
        // goes past it. With a bound of 10, three mails would make 9 values and four would make
        // 12.
        const char* what;
        std::string bytes;
        bool read;
    } kCases[] = {
        {"empty mails, as many as allowed", repeated("0A 00", kMost), true},
        {"one more", repeated("0A 00", kMost + 1), false},
        {"values inside the mails, as many as allowed", repeated("0A 05 0A 01 61 32 00", kMost / 3), true},
        {"values inside the mails, past the bound", repeated("0A 05 0A 01 61 32 00", kMost / 3 + 1), false},
    };
    for (const auto& [what, bytes, read] : kCases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(proto::Parse<proto::SListMail>(bytes).has_value(), read);
        if (read)
            continue;
        // The bytes are well formed, so the text of the exception must name the bound; otherwise a
        // refusal for another reason would pass. EXPECT_THROW could not look at that text.
        try {
            Find("SListMail")->ParseFrom(bytes);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& refused) {
            EXPECT_THAT(refused.what(), testing::HasSubstr("values allowed"));
        }
    }
}

TEST(Protocol, ReadersSkipGroupsAndKeepOtherUnknownFields)
{
    // 5B opens a group of field 11 and 5C closes it. When a group is dropped from inside a
    // message, the lengths around it must shrink as well: in the last case 06 becomes 04 for the
    // mail and 04 becomes 02 for the map entry.
    const struct {
        const char* type;
        const char* read;
        const char* written;
    } kCases[] = {
        {"CLogin", "0A 01 61 5B 08 01 5C", "0A 01 61"},                // a group of field 11 after a known field
        {"CLogin", "5B 5C 08 05", "08 05"},                            // a known number with another wire type stays
        {"SLogin", "52 05 0A 01 41 5B 5C", "52 03 0A 01 41"},          // inside a sub-message
        {"SListMail", "0A 06 42 04 12 02 5B 5C", "0A 04 42 02 12 00"}, // inside a map's message value
    };
    for (const auto& [type, read, written] : kCases) {
        SCOPED_TRACE(std::string{type} + " " + read);
        EXPECT_EQ(proto::Serialize(*Find(type)->ParseFrom(Bytes(read))), Bytes(written));
    }
}

TEST(Protocol, AMessageShowsNoneOfItsFieldsAsText)
{
    proto::SLogin login;
    login.set_token("secret-token");
    login.mutable_config()->set_json("{}");
    // A filled message, one nested in it and an untouched default instance must all give the same
    // fixed text, so the token cannot reach a log line through ToString or through fmt.
    const google::protobuf::Message* const messages[] = {&login, &login.config(), &proto::SLogin::default_instance()};
    for (const google::protobuf::Message* message : messages)
        EXPECT_EQ(proto::ToString(*message), "text form not supported");
    EXPECT_EQ(fmt::format("reply {}", login), "reply text form not supported");
}

TEST(Protocol, RegistryHoldsEveryTopLevelMessageAndNothingElse)
{
    // One member leads to the descriptor of its schema file, and that to all top-level messages of
    // the file. A message added to one of these files is thus checked without a change here, while
    // a new file needs a member in this list.
    for (const char* member : {"ClientConfig", "CLogin", "Profile", "Payment", "CHeartBeat", "Mail", "Activity", "Gift",
                               "UserComplainMessage", "BundleActivity", "ShopSaleConfig", "CGetAdMediationConfigs",
                               "Coupon", "LeaderboardEntry", "File", "Request", "BiEvent", "BiEventLorimel"}) {
        const auto* file = Find(member).value().CreateEmpty()->GetDescriptor()->file();
        for (int index = 0; index < file->message_type_count(); ++index)
            EXPECT_TRUE(Find(file->message_type(index)->name())) << file->message_type(index)->name();
    }
    // Three names that must not be found: one without the prefix, a message nested in another, and
    // an enum.
    EXPECT_FALSE(MessageTypeRegistry::FindByName("SHeartBeat"));
    EXPECT_FALSE(Find("Mail.Reward"));
    EXPECT_FALSE(Find("ErrorCode"));
}

TEST(Protocol, SchemaFilesKeepTheirImportsEvenWhenUnused)
{
    // The imports are joined with spaces in the order the schema file declares them, so moving one
    // fails the test just as removing one does. A file with no imports gives an empty text.
    const struct {
        const char* member;
        const char* imports;
    } kCases[] = {
        {"ClientConfig", ""},
        {"CLogin", "common.proto"},
        {"Profile", "common.proto"},
        {"Payment", "common.proto"},
        {"CHeartBeat", "common.proto"},
        {"Mail", "common.proto"},
        {"UserComplainMessage", "common.proto"},
        {"Activity", "common.proto"},
        {"BundleActivity", "common.proto"},
        {"ShopSaleConfig", "common.proto"},
        {"CGetAdMediationConfigs", "common.proto"},
        {"Coupon", ""},
        {"Gift", ""},
        {"LeaderboardEntry", ""},
        {"File", ""},
        {"BiEvent", "common.proto"},
        {"BiEventLorimel", ""},
        {"Request", "common.proto error_code.proto account.proto profile.proto payment.proto mail.proto bi.proto "
                    "user_complain.proto gift.proto coupon.proto others.proto ad_mediation.proto activity.proto"},
    };
    for (const auto& [member, imports] : kCases) {
        const auto* file = Find(member).value().CreateEmpty()->GetDescriptor()->file();
        std::string names;
        for (int index = 0; index < file->dependency_count(); ++index)
            names += (index > 0 ? " " : "") + file->dependency(index)->name();
        EXPECT_EQ(names, imports) << file->name();
    }
}

TEST(Protocol, EnumsHaveDisplayNames)
{
    // A name drops the underscores and capitals of the schema, and for Platform the prefix too:
    // PLATFORM_GOOGLE becomes "Google". Game events keep theirs. Error 180 has no name to show, so
    // its number is given.
    EXPECT_EQ(DisplayName(Platform{3}), "Google");
    EXPECT_EQ(DisplayName(ErrorCode{5}), "NetworkError");
    EXPECT_EQ(DisplayName(ErrorCode{180}), "180");
    EXPECT_EQ(DisplayName(bi::Item{11}), "BoostMove5");
    EXPECT_EQ(DisplayName(bi::ItemChangeReason{0}), "Iap");
    EXPECT_EQ(DisplayName(bi::GameEventType{40}), "GameEventLv1Fte01Complete");
    EXPECT_EQ(DisplayName(bi::MonetizationAdEventPlacement{14}), "RewardvideoFailedMove");
}

TEST(Protocol, OneBadByteDoesNotSpoilAMessage)
{
    const std::string bad = "\uFFFD";
    // Well-formed characters of two, three and four bytes pass unchanged. Below, bad bytes are
    // replaced one by one: an overlong form gives two marks, half of a surrogate pair three, and a
    // character cut after two bytes two.
    EXPECT_EQ(proto::CleanText("é猫\U0001F408"), "é猫\U0001F408");
    EXPECT_EQ(proto::CleanText("\xC0\x80|\xED\xA0\x80|\xE7\x8C"), bad + bad + "|" + bad + bad + bad + "|" + bad + bad);

    proto::CSendEvents batch;
    // A single FF in one event must not cost the whole batch: it has to be readable after the
    // round trip, with just that byte replaced.
    batch.add_bi_events()->mutable_common()->set_device_model("a\xFF");
    const auto read = proto::Parse<proto::CSendEvents>(proto::Serialize(batch));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bi_events(0).common().device_model(), "a" + bad);
}

TEST(Protocol, ABadByteInAReplyIsMendedAndNamedWhereverItIs)
{
    const std::string bad = "\uFFFD";
    proto::SLogin login;
    login.set_token("t0ken");
    // The '#' holds the place of a bad byte while the message is built and serialised. Swapping it
    // for FF afterwards changes no length, so the bytes around it stay valid. This works as long
    // as no tag or length in the message has the value of '#', which is 35.
    login.set_facebook_name("Ma#low");
    (*login.mutable_abtests())["shop"] = "b#";
    login.mutable_config()->set_json("{}");
    std::string bytes = login.SerializeAsString();
    std::ranges::replace(bytes, '#', '\xFF');

    std::vector<std::string> mended;
    const auto read = Find("SLogin")->ParseFrom(bytes, &mended);
    // The registry hands back the general message type; the cast relies on the name "SLogin"
    // giving the generated class.
    const auto& mendedLogin = static_cast<const proto::SLogin&>(*read);
    EXPECT_EQ(mendedLogin.facebook_name(), "Ma" + bad + "low");
    EXPECT_EQ(mendedLogin.abtests().at("shop"), "b" + bad);
    EXPECT_EQ(mendedLogin.token(), "t0ken");
    EXPECT_EQ(mendedLogin.config().json(), "{}");
    // A mended field is named by its message and field, and a map's text by ".value" behind the
    // map. The order of the names is left open.
    EXPECT_THAT(mended, testing::UnorderedElementsAre("SLogin.facebook_name", "SLogin.abtests.value"));

    // Cut short as well: no mending makes that whole.
    EXPECT_THROW(Find("SLogin")->ParseFrom(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
}

TEST(Protocol, CiphersMatchThePublishedVectors)
{
    EXPECT_EQ(RC4::Encrypt("Key", "Plaintext"), Bytes("BB F3 16 E8 D9 40 AF 0A D3"));
    // Both calls hash the same input: HashEx gives the 20 bytes as hex, Hash as Base64. The first
    // four characters, qZk+, are the bytes a9 99 3e.
    EXPECT_EQ(Sha1::HashEx("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1::Hash("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST(Protocol, OnlyBodiesAboveTheThresholdAreGzipped)
{
    // One byte for the tag and two for the length, since texts of 128 to 16383 bytes need a
    // two-byte length. A text of 1021 therefore makes a message of exactly 1024 bytes, which stays
    // plain, and 1022 makes 1025, which is packed.
    constexpr int kTagAndLength = 3;
    for (const int size : {1024, 1025}) {
        proto::Profile profile;
        profile.set_json(std::string(size - kTagAndLength, 'x'));
        const auto body = proto::Body::Seal(profile, "secret", true);
        EXPECT_EQ(body.gzipped, size > 1024);
        // Opening takes the same name and key and must give the profile back whether or not it was
        // packed. With false as the last argument of Seal, even the larger one stays plain.
        EXPECT_EQ(proto::Serialize(*body.Open("Profile", "secret")), proto::Serialize(profile));
        EXPECT_FALSE(proto::Body::Seal(profile, "secret", false).gzipped);
    }
}

TEST(Protocol, DamagedAndOversizedGzipIsRefused)
{
    const std::string packed = Gzip("a sunny harbour house");
    // Gzip ends with a checksum and the unpacked size, so losing the last byte leaves the text
    // itself whole and must still be noticed.
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), std::runtime_error);
    EXPECT_THROW(Gunzip("not gzip"), std::runtime_error);
    // Zeros pack very small, so it is the unpacked size that has to be watched, not the number of
    // bytes that came in.
    EXPECT_THROW(Gunzip(Gzip(std::string(kMaxUnpackedBytes + 1, '\0'))), std::runtime_error);

    // A reader with a smaller bound stops there, and a body opened with one is refused past it.
    constexpr std::size_t kBound = 4096;
    // The bound itself is still allowed; one byte more is refused.
    EXPECT_EQ(Gunzip(Gzip(std::string(kBound, 'x')), kBound).size(), kBound);
    EXPECT_THROW(Gunzip(Gzip(std::string(kBound + 1, 'x')), kBound), std::runtime_error);
    proto::Profile profile;
    // 8192 characters lie above the 1024 from which bodies are packed and above kBound, so the
    // bound has something to act on; the assertion after sealing confirms the packing.
    profile.set_json(std::string(2 * kBound, 'x'));
    const auto body = proto::Body::Seal(profile, "secret", true);
    ASSERT_TRUE(body.gzipped);
    EXPECT_THROW(body.Open("Profile", "secret", nullptr, kBound), std::runtime_error);
    // The same body opens when no bound is passed, which shows that the refusal above came from
    // the bound and not from damage.
    EXPECT_NO_THROW(body.Open("Profile", "secret"));
}

} // namespace
} // namespace lorimel
