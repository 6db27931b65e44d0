// Outside text as the game reads it: keys in their order, the later of two equal keys winning in the first one's place,
// comments allowed, and neither malformed text nor a depth that would exhaust the stack taken.
#include "engine/core/Json.h"
#include "engine/core/WholeNumber.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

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

TEST(JsonTest, AWholeNumberIsTakenOnlyWhereItsTypeHoldsIt)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> asInt;
        std::optional<std::int64_t> asInt64;
    };
    const Case kCases[] = {
        {"5", 5, 5},
        {"-7", -7, -7},
        {"5.0", 5, 5},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 2147483648},
        {"-2147483649", std::nullopt, -2147483649},
        {"9223372036854775808", std::nullopt, std::nullopt}, // kept as unsigned
        {"1e30", std::nullopt, std::nullopt},                // kept as a float
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"2.5", std::nullopt, std::nullopt},
        {"\"5\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    const auto taken = [](auto read) -> std::optional<std::int64_t> {
        try {
            return read();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    for (const auto& [text, asInt, asInt64] : kCases) {
        const Json json = ParseJson(text);
        EXPECT_EQ(taken([&] { return WholeNumberOf<int>(json); }), asInt) << text;
        EXPECT_EQ(taken([&] { return WholeNumberOf<std::int64_t>(json); }), asInt64) << text;
    }
}

} // namespace
} // namespace lorimel
