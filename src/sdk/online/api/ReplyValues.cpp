#include "sdk/online/api/ReplyValues.h"

#include "engine/http/PeerLimits.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>

namespace lorimel {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
namespace limits = peer_limits;

/// A field held to another bound than the rest of its kind. `maxNumber` 0 leaves a number unbounded.
struct NamedField {
    std::string_view name;
    std::size_t maxBytes = limits::kMaxReplyTextBytes;
    std::uint64_t maxNumber = 0;
};

constexpr NamedField kNamedFields[] = {
    {"Profile.json", limits::kMaxReplySaveBytes},
    {"Profile.version", 0, limits::kMaxSaveVersion},
    {"ClientConfig.json", limits::kMaxReplyDocumentBytes},
    {"Activity.config", limits::kMaxReplyDocumentBytes},
    {"ResActivity.config", limits::kMaxReplyDocumentBytes},
    // Milliseconds since 1970, which the calendar must be able to show and count down to.
    {"Activity.start_time", 0, limits::kMaxServerClockMillis},
    {"Activity.end_time", 0, limits::kMaxServerClockMillis},
    {"Activity.reward_end_time", 0, limits::kMaxServerClockMillis},
    {"ResActivity.start_time", 0, limits::kMaxServerClockMillis},
    {"ResActivity.end_time", 0, limits::kMaxServerClockMillis},
    {"ResActivity.reward_end_time", 0, limits::kMaxServerClockMillis},
    {"Announcement.start_time", 0, limits::kMaxServerClockMillis},
    {"Announcement.end_time", 0, limits::kMaxServerClockMillis},
    {"UserComplainMessage.created_at", 0, limits::kMaxServerClockMillis},
    // Names that the save keeps and uploads with every change.
    {"AbtestsEntry.key", limits::kMaxReplyIdBytes},
    {"AbtestsEntry.value", limits::kMaxReplyIdBytes},
    // Goods given to the player, which must fit the counters that they are added to.
    {"Reward.reward_value", 0, limits::kMaxRewardAmount},
};

/// Lists that are used whole or not at all: the goods of one mail or coupon, of which none are given unless all can be.
/// An entry of one that cannot be used, or more entries than a list may hold, leave out what holds the list.
constexpr std::string_view kWholeLists[] = {"Mail.rewards", "Coupon.rewards"};

/// A span of time that a message gives by its two ends; one that ends before it starts never runs.
struct TimeWindow {
    std::string_view message;
    std::string_view start;
    std::string_view end;
};

constexpr TimeWindow kTimeWindows[] = {
    {"Activity", "start_time", "end_time"},
    {"ResActivity", "start_time", "end_time"},
    {"Announcement", "start_time", "end_time"},
};

std::string NameOf(const FieldDescriptor& field)
{
    return fmt::format("{}.{}", field.containing_type()->name(), field.name());
}

const NamedField* Named(const FieldDescriptor& field)
{
    const std::string name = NameOf(field);
    const auto found = std::ranges::find(kNamedFields, name, &NamedField::name);
    return found == std::end(kNamedFields) ? nullptr : found;
}

std::size_t MaxBytes(const FieldDescriptor& field)
{
    if (const NamedField* named = Named(field))
        return named->maxBytes;
    return field.name().ends_with("_id") ? limits::kMaxReplyIdBytes : limits::kMaxReplyTextBytes;
}

std::uint64_t MaxNumber(const FieldDescriptor& field)
{
    const NamedField* named = Named(field);
    return named ? named->maxNumber : 0;
}

class Walk {
public:
    explicit Walk(ReplyValues::Outcome& outcome) : outcome_{outcome} {}

    /// Why the message cannot be used, having mended its lists.
    std::optional<std::string> Fault(Message& message)
    {
        const Reflection& reflection = *message.GetReflection();
        std::vector<const FieldDescriptor*> fields;
        reflection.ListFields(message, &fields);
        for (const FieldDescriptor* field : fields) {
            std::optional<std::string> why;
            if (!field->is_repeated())
                why = ValueFault(message, *field, -1);
            else if (std::ranges::find(kWholeLists, NameOf(*field)) != std::end(kWholeLists))
                why = WholeListFault(message, *field);
            else
                BoundList(message, *field);
            if (why)
                return why;
        }
        return WindowFault(message);
    }

private:
    /// The value at `index` of a list, or the field's only one when that is -1.
    std::optional<std::string> ValueFault(Message& message, const FieldDescriptor& field, int index)
    {
        const Reflection& reflection = *message.GetReflection();
        const bool listed = index >= 0;
        switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return Fault(listed ? *reflection.MutableRepeatedMessage(&message, &field, index)
                                : *reflection.MutableMessage(&message, &field));
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string scratch;
            const std::size_t bytes = (listed ? reflection.GetRepeatedStringReference(message, &field, index, &scratch)
                                              : reflection.GetStringReference(message, &field, &scratch))
                                          .size();
            if (bytes > MaxBytes(field))
                return fmt::format("{} is longer than the {} bytes allowed", NameOf(field), MaxBytes(field));
            return std::nullopt;
        }
        case FieldDescriptor::CPPTYPE_UINT64:
            return NumberFault(field, listed ? reflection.GetRepeatedUInt64(message, &field, index)
                                             : reflection.GetUInt64(message, &field));
        case FieldDescriptor::CPPTYPE_UINT32:
            return NumberFault(field, listed ? reflection.GetRepeatedUInt32(message, &field, index)
                                             : reflection.GetUInt32(message, &field));
        case FieldDescriptor::CPPTYPE_INT64: {
            const std::int64_t number =
                listed ? reflection.GetRepeatedInt64(message, &field, index) : reflection.GetInt64(message, &field);
            if (number < 0 && MaxNumber(field) != 0)
                return fmt::format("{} is below 0", NameOf(field));
            return NumberFault(field, static_cast<std::uint64_t>(std::max<std::int64_t>(number, 0)));
        }
        default:
            return std::nullopt;
        }
    }

    static std::optional<std::string> NumberFault(const FieldDescriptor& field, std::uint64_t number)
    {
        const std::uint64_t bound = MaxNumber(field);
        if (bound != 0 && number > bound)
            return fmt::format("{} is past the {} allowed", NameOf(field), bound);
        return std::nullopt;
    }

    /// Cuts the list to its bound, then leaves out each entry that cannot be used, keeping the order of the rest.
    void BoundList(Message& message, const FieldDescriptor& field)
    {
        const Reflection& reflection = *message.GetReflection();
        const int size = reflection.FieldSize(message, &field);
        const int bound = static_cast<int>(limits::kMaxReplyEntries);
        if (size > bound)
            Note(fmt::format("{} holds {} entries, and those past the first {} are left out", NameOf(field), size,
                             bound));
        int kept = 0;
        int leftOut = 0;
        std::string firstFault;
        for (int index = 0; index < std::min(size, bound); ++index) {
            if (auto why = ValueFault(message, field, index)) {
                if (leftOut++ == 0)
                    firstFault = std::move(*why);
                continue;
            }
            if (kept != index)
                reflection.SwapElements(&message, &field, kept, index);
            ++kept;
        }
        for (int extra = size - kept; extra > 0; --extra)
            reflection.RemoveLast(&message, &field);
        if (leftOut > 0)
            Note(fmt::format("{} of the entries of {} are left out, the first as {}", leftOut, NameOf(field),
                             firstFault));
    }

    std::optional<std::string> WholeListFault(Message& message, const FieldDescriptor& field)
    {
        const int size = message.GetReflection()->FieldSize(message, &field);
        if (static_cast<std::size_t>(size) > limits::kMaxReplyEntries)
            return fmt::format("{} holds more than the {} entries allowed", NameOf(field), limits::kMaxReplyEntries);
        for (int index = 0; index < size; ++index) {
            if (auto why = ValueFault(message, field, index))
                return why;
        }
        return std::nullopt;
    }

    static std::optional<std::string> WindowFault(const Message& message)
    {
        const auto& type = *message.GetDescriptor();
        const auto window = std::ranges::find(kTimeWindows, type.name(), &TimeWindow::message);
        if (window == std::end(kTimeWindows))
            return std::nullopt;
        const Reflection& reflection = *message.GetReflection();
        const std::uint64_t start = reflection.GetUInt64(message, type.FindFieldByName(std::string{window->start}));
        const std::uint64_t end = reflection.GetUInt64(message, type.FindFieldByName(std::string{window->end}));
        if (end < start)
            return fmt::format("{} ends before it starts", type.name());
        return std::nullopt;
    }

    /// A server that sends lists inside lists cannot fill the log with them.
    void Note(std::string line)
    {
        constexpr std::size_t kMaxLines = 8;
        if (outcome_.mended.size() < kMaxLines)
            outcome_.mended.push_back(std::move(line));
        else if (outcome_.mended.size() == kMaxLines)
            outcome_.mended.emplace_back("and other lists besides");
    }

    ReplyValues::Outcome& outcome_;
};

} // namespace

ReplyValues::Outcome ReplyValues::Bound(Message& message)
{
    Outcome outcome;
    outcome.refusal = Walk{outcome}.Fault(message);
    return outcome;
}

} // namespace lorimel
