/*
 * Checks that one field description drives reading from JSON, writing back and the path named in
 * an error. Guest builds on the description of Row, and the tests pass literals through ParseJson
 * and ReadJson, then compare either the text from WriteJson or the ReadError thrown. Each read
 * starts from a fresh Guest, so fields that the JSON leaves out keep their defaults.
 */
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeOf.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

// Merry is 5 and not 1, so that mixing up a value with its position in the list would show.
enum class Mood { Calm, Merry = 5 };
LORIMEL_ENUM(Mood, Calm, Merry)

struct Row {
    LORIMEL_DESCRIBE(Row, void, id)
    int id = 0;
};

struct Guest : Row {
    LORIMEL_DESCRIBE(Guest, Row, name, mood, big, tint, spot, friends, visits, age, present, weight)

    std::string name = "nobody";
    Mood mood = Mood::Calm;
    std::uint64_t big = 0;
    Color tint;
    Vec2 spot;
    std::vector<Guest> friends;
    OrderedMap<int, std::string> visits;
    std::optional<int> age;
    bool present = false;
    float weight = 0;
};

TEST(DescribeTest, OneDescriptionReadsAndWritesEveryKindOfField)
{
    Guest guest;
    // The null leaves the default name, the unknown key is passed over, and the lone 2 fills both
    // parts of spot. Key 9 comes before 1 to show that visits keeps its order.
    ReadJson(guest, ParseJson(R"({"id": 3, "name": null, "mood": "Merry", "big": 18446744073709551615, "unknown": 1,
        "tint": "#FF0000", "spot": 2, "visits": {"9": "a", "1": "b"}, "age": 30, "present": true, "weight": 1.5})"));

    EXPECT_EQ(
        ToText(WriteJson(guest)),
        R"({"id":3,"name":"nobody","mood":5,"big":18446744073709551615,"tint":[1.0,0.0,0.0,1.0],"spot":[2.0,2.0],)"
        R"("friends":[],"visits":{"9":"a","1":"b"},"age":30,"present":true,"weight":1.5})");
    EXPECT_EQ(EnumName(guest.mood), "Merry");
    EXPECT_EQ(EnumName(Mood{7}), "7");
}

TEST(DescribeTest, AnErrorLeadsToTheFieldAtFault)
{
    Guest guest;
    EXPECT_THAT([&] { ReadJson(guest, ParseJson(R"({"friends": [{}, {"mood": "Cross"}]})")); },
                testing::ThrowsMessage<ReadError>(R"(friends.1.mood: there is no value named "Cross")"));
}

TEST(DescribeTest, ANumberPastWhatItsFieldHoldsFailsTheRecordRatherThanWrapping)
{
    // Wrapped to 32 bits, 4294967297 would pass as 1 and 4294967301 as 5, which is Merry, so both
    // must throw.
    const struct {
        const char* json;
        bool read;
    } kCases[] = {
        {R"({"id": 2147483647, "big": 18446744073709551615})", true},
        {R"({"id": -2147483648, "big": 0})", true},
        {R"({"id": 2147483648})", false},
        {R"({"id": -2147483649})", false},
        {R"({"id": 1e300})", false},
        {R"({"big": 18446744073709551616})", false},
        {R"({"big": -1})", false},
        {R"({"age": 4294967297})", false},
        {R"({"mood": 4294967301})", false},
        {R"({"weight": 3.4028234663852886e38, "spot": [-3.4028234663852886e38, 0]})", true},
        {R"({"weight": 1e39})", false},
        {R"({"weight": -1e39})", false},
        {R"({"spot": [0, 1e39]})", false},
        {R"({"spot": 1e39})", false},
        {R"({"visits": {"4294967297": "a"}})", false},
    };
    for (const auto& [json, read] : kCases) {
        SCOPED_TRACE(json);
        Guest guest;
        if (read)
            EXPECT_NO_THROW(ReadJson(guest, ParseJson(json)));
        else
            EXPECT_THAT([&] { ReadJson(guest, ParseJson(json)); },
                        testing::ThrowsMessage<ReadError>(testing::HasSubstr("is past what")));
    }
}

} // namespace
} // namespace lorimel
