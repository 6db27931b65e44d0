// Outside text as the game reads it: keys in their order, the later of two equal keys winning in the first one's place,
// comments allowed, neither malformed text nor a depth that would exhaust the stack taken, and no number converted to a
// type that cannot hold it; nor does text parsed ahead, on another thread, read otherwise.
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace lorimel {
namespace {

TEST(JsonTest, ReadsTextAsWrittenKeepingTheOrderOfKeys)
{
    const struct {
        const char* text;
        const char* read;
    } kCases[] = {
        {R"({"b":1,"a":2,"c":3})", R"({"b":1,"a":2,"c":3})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":[1,{"y":null}],"x":[2]},"b":[[],{}]})", R"({"a":{"x":[2]},"b":[[],{}]})"},
        {"// a note\n[1, /* between */ 2.5, \"t\", true, -7]", R"([1,2.5,"t",true,-7])"},
        {"\"alone\"", "\"alone\""},
        {R"({"big":18446744073709551615,"neg":-9223372036854775808})",
         R"({"big":18446744073709551615,"neg":-9223372036854775808})"},
    };
    for (const auto& [text, read] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToText(ParseJson(text)), read);
    }
}

TEST(JsonTest, RefusesMalformedTextAndTooDeepNesting)
{
    for (const char* text : {"", "{", R"({"a":})", "[1,]", R"({"a" 1})", "[1] 2", "01"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseJson(text), Json::parse_error);
    }
    EXPECT_NO_THROW(ParseJson(std::string(200, '[') + std::string(200, ']')));
    EXPECT_THROW(ParseJson(std::string(201, '[') + std::string(201, ']')), std::runtime_error);
    EXPECT_THROW(ParseJson(std::string(100'000, '[')), std::runtime_error);
}

/// Text parsed ahead on another thread is the same value as text parsed where it is read, however often it is read,
/// and a reader that asks for another reading of repeated keys, or text that cannot be read, meets what it would have
/// met without it.
TEST(JsonTest, TextParsedAheadReadsAsTextParsedWhereItIsRead)
{
    const std::string once = R"({"ahead":[1,2,{"three":3}],"note":"kept"})";
    std::thread ahead{[&] { KeepParsedJson(once); }};
    ahead.join();
    EXPECT_EQ(ToText(ParseJson(once)), R"({"ahead":[1,2,{"three":3}],"note":"kept"})");
    EXPECT_EQ(ToText(ParseJson(once)), R"({"ahead":[1,2,{"three":3}],"note":"kept"})");

    const std::string twice = R"({"k":1,"k":2,"ahead":"repeated"})";
    KeepParsedJson(twice);
    EXPECT_THROW(ParseJson(twice, RepeatedKeys::Refused), std::runtime_error);
    EXPECT_EQ(ToText(ParseJson(twice)), R"({"k":2,"ahead":"repeated"})");

    const std::string broken = R"({"ahead": )";
    KeepParsedJson(broken);
    EXPECT_THROW(ParseJson(broken), Json::parse_error);
    KeepParsedJson(twice, RepeatedKeys::Refused);
    EXPECT_THROW(ParseJson(twice, RepeatedKeys::Refused), std::runtime_error);
}

/// Text as other writers spell it: what says two things of a key is refused where the caller asks, a byte-order mark
/// is read past, and neither bytes that are not UTF-8 nor a number past 64 bits become another value.
TEST(JsonTest, ReadsTheSpellingsOfOtherWritersAsTheyMean)
{
    const struct {
        std::string text;
        RepeatedKeys repeated;
        const char* read; // none where the text is refused
    } kCases[] = {
        {R"({"a":1,"a":"x"})", RepeatedKeys::LaterWins, R"({"a":"x"})"},
        {R"({"a":1,"a":"x"})", RepeatedKeys::Refused, nullptr},
        {R"({"a":{"b":1},"c":{"b":2}})", RepeatedKeys::Refused, R"({"a":{"b":1},"c":{"b":2}})"},
        {R"([{"a":1},{"a":1,"a":1}])", RepeatedKeys::Refused, nullptr},
        {"\xEF\xBB\xBF{\"a\":1}", RepeatedKeys::Refused, R"({"a":1})"},
        {"{\"a\":\"\xE9t\xE9\"}", RepeatedKeys::LaterWins, nullptr},
        {R"({"a":18446744073709551616})", RepeatedKeys::LaterWins, R"({"a":1.8446744073709552e+19})"},
    };
    for (const auto& [text, repeated, read] : kCases) {
        SCOPED_TRACE(text);
        if (read)
            EXPECT_EQ(ToText(ParseJson(text, repeated)), read);
        else
            EXPECT_ANY_THROW(ParseJson(text, repeated));
    }
}

/// A key that the reader would find in a list, were it to look, must still be found in the object it built.
TEST(JsonTest, AnObjectOfManyKeysIsReadWhole)
{
    std::string text = "{";
    for (int index = 0; index < 30'000; ++index)
        text += fmt::format("{}\"k{}\":{}", index ? "," : "", index % 20'000, index);
    text += "}";
    const Json read = ParseJson(text);
    ASSERT_EQ(read.size(), 20'000u);
    EXPECT_EQ(read.begin().key(), "k0");
    EXPECT_EQ(read.at("k0"), 20'000);
    EXPECT_EQ(read.at("k9999"), 29'999);
    EXPECT_EQ(read.at("k19999"), 19'999);
}

/// What a conversion gave, held wide enough for every type's every value; empty where it was refused.
using Taken = std::optional<long double>;

template <class T>
Taken Take(const Json& json)
{
    try {
        return static_cast<long double>(json.get<T>());
    } catch (const Json::out_of_range&) {
        return std::nullopt;
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

bool Same(Taken taken, Taken expected)
{
    return taken == expected || (taken && expected && std::isnan(*taken) && std::isnan(*expected));
}

TEST(JsonTest, ANumberIsConvertedOnlyToATypeThatHoldsIt)
{
    constexpr long double kFloatMost = std::numeric_limits<float>::max();
    constexpr long double k2To31 = 0x1p31L;
    constexpr long double k2To32 = 0x1p32L;
    constexpr long double k2To63 = 0x1p63L;
    constexpr long double k2To64 = 0x1p64L;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double kNaN = std::nan("");
    constexpr auto no = std::nullopt;
    const struct {
        Json json;
        Taken asInt, asUnsigned, asInt64, asUnsigned64, asFloat, asDouble;
    } kCases[] = {
        // clang-format off
        // value                            int          unsigned     int64        uint64       float        double
        {ParseJson("5"),                    5,           5,           5,           5,           5,           5},
        {ParseJson("-1"),                   -1,          no,          -1,          no,          -1,          -1},
        {ParseJson("2147483647"),           k2To31 - 1,  k2To31 - 1,  k2To31 - 1,  k2To31 - 1,  k2To31,      k2To31 - 1},
        {ParseJson("2147483648"),           no,          k2To31,      k2To31,      k2To31,      k2To31,      k2To31},
        {ParseJson("-2147483648"),          -k2To31,     no,          -k2To31,     no,          -k2To31,     -k2To31},
        {ParseJson("-2147483649"),          no,          no,          -k2To31 - 1, no,          -k2To31,     -k2To31 - 1},
        {ParseJson("4294967295"),           no,          k2To32 - 1,  k2To32 - 1,  k2To32 - 1,  k2To32,      k2To32 - 1},
        {ParseJson("4294967296"),           no,          no,          k2To32,      k2To32,      k2To32,      k2To32},
        {ParseJson("9223372036854775807"),  no,          no,          k2To63 - 1,  k2To63 - 1,  k2To63,      k2To63},
        {ParseJson("9223372036854775808"),  no,          no,          no,          k2To63,      k2To63,      k2To63},
        {ParseJson("-9223372036854775808"), no,          no,          -k2To63,     no,          -k2To63,     -k2To63},
        {ParseJson("18446744073709551615"), no,          no,          no,          k2To64 - 1,  k2To64,      k2To64},
        // Past 64 bits the reader keeps a double, which rounds these two to 2^64 and -2^63.
        {ParseJson("18446744073709551616"), no,          no,          no,          no,          k2To64,      k2To64},
        {ParseJson("-9223372036854775809"), no,          no,          -k2To63,     no,          -k2To63,     -k2To63},
        {ParseJson("1e30"),                 no,          no,          no,          no,          1e30f,       1e30},
        {ParseJson("3.4028234663852886e38"), no,          no,          no,          no,          kFloatMost,  kFloatMost},
        {ParseJson("3.5e38"),               no,          no,          no,          no,          no,          3.5e38},
        {ParseJson("1e39"),                 no,          no,          no,          no,          no,          1e39},
        {ParseJson("-1e39"),                no,          no,          no,          no,          no,          -1e39},
        // A whole number taken from a fraction loses the fraction, as in C++.
        {ParseJson("2.5"),                  2,           2,           2,           2,           2.5,         2.5},
        {ParseJson("-0.5"),                 0,           0,           0,           0,           -0.5,        -0.5},
        {ParseJson("-1.5"),                 -1,          no,          -1,          no,          -1.5,        -1.5},
        {ParseJson("2147483647.5"),         k2To31 - 1,  k2To31 - 1,  k2To31 - 1,  k2To31 - 1,  k2To31,      2147483647.5},
        // The reader makes no infinity nor NaN, but the game's own values may hold them.
        {Json(kInfinity),                   no,          no,          no,          no,          kInfinity,   kInfinity},
        {Json(-kInfinity),                  no,          no,          no,          no,          -kInfinity,  -kInfinity},
        {Json(kNaN),                        no,          no,          no,          no,          kNaN,        kNaN},
        // What is no number is refused as ever.
        {ParseJson("\"5\""),                no,          no,          no,          no,          no,          no},
        {ParseJson("null"),                 no,          no,          no,          no,          no,          no},
        // clang-format on
    };
    for (const auto& [json, asInt, asUnsigned, asInt64, asUnsigned64, asFloat, asDouble] : kCases) {
        SCOPED_TRACE(json.dump());
        EXPECT_TRUE(Same(Take<int>(json), asInt));
        EXPECT_TRUE(Same(Take<unsigned>(json), asUnsigned));
        EXPECT_TRUE(Same(Take<std::int64_t>(json), asInt64));
        EXPECT_TRUE(Same(Take<std::uint64_t>(json), asUnsigned64));
        EXPECT_TRUE(Same(Take<float>(json), asFloat));
        EXPECT_TRUE(Same(Take<double>(json), asDouble));
    }
    EXPECT_THROW(ParseJson("1e400"), Json::out_of_range) << "a number past a double is refused as it is read";
}

TEST(JsonTest, EveryWayOfConvertingRefusesWhatTheTypeCannotHold)
{
    const Json json = ParseJson(R"({"big": 1e39, "negative": -1, "list": [1, 1e39], "named": {"a": -1}})");
    EXPECT_THROW(json.at("big").get<float>(), Json::out_of_range);
    EXPECT_THROW(json.value("big", 0.0f), Json::out_of_range);
    EXPECT_THROW(json.value("big", 0), Json::out_of_range);
    EXPECT_THROW(static_cast<void>(static_cast<float>(json.at("big"))), Json::out_of_range);
    unsigned count = 0;
    EXPECT_THROW(json.at("negative").get_to(count), Json::out_of_range);
    EXPECT_THROW(json.at("list").get<std::vector<float>>(), Json::out_of_range);
    EXPECT_THROW((json.at("named").get<std::map<std::string, unsigned>>()), Json::out_of_range);
    // Caught as the library's errors are.
    EXPECT_THROW(json.at("big").get<int>(), nlohmann::json::exception);
    EXPECT_EQ(json.at("list").get<std::vector<double>>(), (std::vector<double>{1, 1e39}));
}

} // namespace
} // namespace lorimel
