#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Describes a class or struct, from inside it: its base (or void), then the fields that templates, cloning, tables,
/// the save and the inspector should see, and the methods that messages and clip events may call by name. A field's
/// key is its name without a trailing underscore. A class that adds neither needs no description of its own.
///
///     LORIMEL_DESCRIBE(Lamp, Component, brightness_, bulb_, SwitchOn)
#define LORIMEL_DESCRIBE(Class, Base, ...)                                                                             \
    friend struct ::lorimel::DescriptionAccess;                                                                        \
    using DescribedClass = Class;                                                                                      \
    using DescribedBase = Base;                                                                                        \
    template <class Builder>                                                                                           \
    static void DescribeMembers([[maybe_unused]] Builder& builder)                                                     \
    {                                                                                                                  \
        __VA_OPT__(LORIMEL_RESCAN(LORIMEL_MEMBERS_1(__VA_ARGS__)))                                                     \
    }

/// Names an enum's values, from its namespace: LORIMEL_ENUM(Side, Right, Top). JSON then takes names or numbers.
#define LORIMEL_ENUM(Enum, ...)                                                                                        \
    [[maybe_unused]] inline const ::lorimel::EnumNames& NamesOf(Enum)                                                  \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::lorimel::EnumNames names{#__VA_ARGS__, std::initializer_list<Enum>{__VA_ARGS__}};               \
        return names;                                                                                                  \
    }

// A loop over up to some 250 members: eight for each time that the preprocessor is made to look again.
// clang-format off
#define LORIMEL_MEMBER(name) builder.template Add<&DescribedClass::name>(#name);
#define LORIMEL_MEMBERS_1(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_2(__VA_ARGS__))
#define LORIMEL_MEMBERS_2(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_3(__VA_ARGS__))
#define LORIMEL_MEMBERS_3(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_4(__VA_ARGS__))
#define LORIMEL_MEMBERS_4(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_5(__VA_ARGS__))
#define LORIMEL_MEMBERS_5(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_6(__VA_ARGS__))
#define LORIMEL_MEMBERS_6(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_7(__VA_ARGS__))
#define LORIMEL_MEMBERS_7(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_8(__VA_ARGS__))
#define LORIMEL_MEMBERS_8(name, ...) LORIMEL_MEMBER(name) __VA_OPT__(LORIMEL_MEMBERS_AGAIN LORIMEL_CALL(__VA_ARGS__))
#define LORIMEL_MEMBERS_AGAIN() LORIMEL_MEMBERS_1
#define LORIMEL_CALL(...) ()(__VA_ARGS__)
#define LORIMEL_RESCAN(...) LORIMEL_SCAN_5(LORIMEL_SCAN_5(LORIMEL_SCAN_5(LORIMEL_SCAN_5(LORIMEL_SCAN_5(__VA_ARGS__)))))
#define LORIMEL_SCAN_5(...) LORIMEL_SCAN(LORIMEL_SCAN(LORIMEL_SCAN(LORIMEL_SCAN(LORIMEL_SCAN(__VA_ARGS__)))))
#define LORIMEL_SCAN(...) __VA_ARGS__
// clang-format on

namespace lorimel {

struct DescriptionAccess;

/// An enum's values with their names, in the order described.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        std::int64_t value;
    };

    template <class Enum>
    EnumNames(std::string_view commaSeparatedNames, std::initializer_list<Enum> values)
    {
        for (const Enum value : values)
            AddNext(commaSeparatedNames, static_cast<std::int64_t>(value));
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    /// Decimal digits for a value without a name.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    void AddNext(std::string_view& remainingNames, std::int64_t value);

    std::vector<Entry> entries_;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { NamesOf(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value)
{
    return NamesOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const std::optional<std::int64_t> value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional{static_cast<Enum>(*value)} : std::nullopt;
}

} // namespace lorimel
