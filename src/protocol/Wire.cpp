#include "protocol/Wire.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace lorimel::proto {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;
using google::protobuf::internal::WireFormatLite;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
/// How deep the runtime's reader follows messages inside messages before it refuses the bytes.
constexpr int kReaderDepth = 100;

/// The ranges of the first two bytes rule out overlong forms, surrogates and code points past U+10FFFF.
struct SequenceForm {
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    std::size_t length;
};

constexpr SequenceForm kSequenceForms[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

/// The length of the character that `text` begins with, or 0 when it is not valid.
std::size_t CharacterLength(std::string_view text)
{
    const auto within = [text](std::size_t index, unsigned char low, unsigned char high) {
        const auto byte = static_cast<unsigned char>(text[index]);
        return byte >= low && byte <= high;
    };
    if (within(0, 0x00, 0x7F))
        return 1;
    for (const SequenceForm& form : kSequenceForms) {
        if (!within(0, form.firstLow, form.firstHigh))
            continue;
        if (text.size() < form.length || !within(1, form.secondLow, form.secondHigh))
            return 0;
        for (std::size_t index = 2; index < form.length; ++index) {
            if (!within(index, 0x80, 0xBF))
                return 0;
        }
        return form.length;
    }
    return 0;
}

void CleanFields(Message& message);

void CleanField(Message& message, const FieldDescriptor* field)
{
    const auto& access = *message.GetReflection();
    // A zero of either sign is the default, and a default is never on the wire.
    if (!field->is_repeated() && !field->has_presence()) {
        if ((field->type() == FieldDescriptor::TYPE_FLOAT && access.GetFloat(message, field) == 0) ||
            (field->type() == FieldDescriptor::TYPE_DOUBLE && access.GetDouble(message, field) == 0))
            return access.ClearField(&message, field);
    }
    const bool isText = field->type() == FieldDescriptor::TYPE_STRING;
    if (!isText && field->type() != FieldDescriptor::TYPE_MESSAGE)
        return;

    if (!field->is_repeated()) {
        if (isText)
            access.SetString(&message, field, CleanText(access.GetString(message, field)));
        else
            CleanFields(*access.MutableMessage(&message, field));
        return;
    }
    for (int index = 0; index < access.FieldSize(message, field); ++index) {
        if (isText)
            access.SetRepeatedString(&message, field, index,
                                     CleanText(access.GetRepeatedString(message, field, index)));
        else
            CleanFields(*access.MutableRepeatedMessage(&message, field, index));
    }
}

void CleanFields(Message& message)
{
    std::vector<const FieldDescriptor*> present;
    message.GetReflection()->ListFields(message, &present);
    for (const FieldDescriptor* field : present)
        CleanField(message, field);
}

/// Gives the bytes with their text fields cleaned, naming those that needed it after `path`, or nothing when the
/// bytes are malformed.
std::optional<std::string> MendMessage(const Descriptor& type, const std::string& path, std::string_view bytes,
                                       std::vector<std::string>& mended)
{
    UnknownFieldSet fields;
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !fields.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return std::nullopt;
    for (int index = 0; index < fields.field_count(); ++index) {
        UnknownField& field = *fields.mutable_field(index);
        const FieldDescriptor* known = type.FindFieldByNumber(field.number());
        if (!known || field.type() != UnknownField::TYPE_LENGTH_DELIMITED)
            continue;
        const std::string name = path + "." + known->name();
        std::string& value = *field.mutable_length_delimited();
        if (known->type() == FieldDescriptor::TYPE_STRING) {
            std::string clean = CleanText(value);
            if (clean != value && std::ranges::find(mended, name) == mended.end())
                mended.push_back(name);
            value = std::move(clean);
        } else if (known->type() == FieldDescriptor::TYPE_MESSAGE) {
            std::optional<std::string> inner = MendMessage(*known->message_type(), name, value, mended);
            if (!inner)
                return std::nullopt;
            value = std::move(*inner);
        }
    }
    std::string clean;
    fields.SerializeToString(&clean);
    return clean;
}

/// Groups are an obsolete form that no peer of ours writes: a reader skips them instead of keeping them to write back.
void DropGroups(Message& message)
{
    const auto& access = *message.GetReflection();
    if (!access.GetUnknownFields(message).empty()) {
        UnknownFieldSet& unknown = *access.MutableUnknownFields(&message);
        for (int index = unknown.field_count() - 1; index >= 0; --index) {
            if (unknown.field(index).type() == UnknownField::TYPE_GROUP)
                unknown.DeleteSubrange(index, 1);
        }
    }
    std::vector<const FieldDescriptor*> present;
    access.ListFields(message, &present);
    for (const FieldDescriptor* field : present) {
        if (field->type() != FieldDescriptor::TYPE_MESSAGE)
            continue;
        if (!field->is_repeated()) {
            DropGroups(*access.MutableMessage(&message, field));
            continue;
        }
        for (int index = 0; index < access.FieldSize(message, field); ++index)
            DropGroups(*access.MutableRepeatedMessage(&message, field, index));
    }
}

/// Whether a message of this type can hold a map, at any depth.
bool HoldsMap(const Descriptor& type, std::vector<const Descriptor*>& seen)
{
    if (std::ranges::find(seen, &type) != seen.end())
        return false;
    seen.push_back(&type);
    for (int index = 0; index < type.field_count(); ++index) {
        const FieldDescriptor& field = *type.field(index);
        if (field.is_map() || (field.message_type() && HoldsMap(*field.message_type(), seen)))
            return true;
    }
    return false;
}

bool IsEmptyText(const UnknownField& field)
{
    return field.type() == UnknownField::TYPE_LENGTH_DELIMITED && field.length_delimited().empty();
}

std::string TrimMapEntries(const Descriptor& type, std::string_view bytes);

/// A map entry without an empty text key or an empty text value; a message value always stays.
std::string TrimEntry(const Descriptor& entry, std::string_view bytes)
{
    UnknownFieldSet parts;
    parts.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    const FieldDescriptor& value = *entry.map_value();
    UnknownFieldSet kept;
    for (int index = 0; index < parts.field_count(); ++index) {
        UnknownField& part = *parts.mutable_field(index);
        const FieldDescriptor* known = entry.FindFieldByNumber(part.number());
        if (known && known->type() == FieldDescriptor::TYPE_STRING && IsEmptyText(part))
            continue;
        if (known == &value && value.message_type() && part.type() == UnknownField::TYPE_LENGTH_DELIMITED)
            *part.mutable_length_delimited() = TrimMapEntries(*value.message_type(), part.length_delimited());
        kept.AddField(part);
    }
    std::string trimmed;
    kept.SerializeToString(&trimmed);
    return trimmed;
}

/// The runtime writes every map entry whole, where the protocol leaves a default key or text value out.
std::string TrimMapEntries(const Descriptor& type, std::string_view bytes)
{
    std::vector<const Descriptor*> seen;
    if (!HoldsMap(type, seen))
        return std::string{bytes};
    UnknownFieldSet fields;
    fields.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    for (int index = 0; index < fields.field_count(); ++index) {
        UnknownField& field = *fields.mutable_field(index);
        const FieldDescriptor* known = type.FindFieldByNumber(field.number());
        if (!known || !known->message_type() || field.type() != UnknownField::TYPE_LENGTH_DELIMITED)
            continue;
        std::string& value = *field.mutable_length_delimited();
        value =
            known->is_map() ? TrimEntry(*known->message_type(), value) : TrimMapEntries(*known->message_type(), value);
    }
    std::string trimmed;
    fields.SerializeToString(&trimmed);
    return trimmed;
}

/// Takes one value from `left`, or says that none is left.
bool TakeValue(std::size_t& left)
{
    if (left == 0)
        return false;
    --left;
    return true;
}

/// Counts the values that reading the bytes as a message of that type would make, at any depth, a packed number as
/// one; false as soon as they pass `left`. Bytes that are malformed, or nested deeper than the reader goes, are left
/// to the reader to refuse.
bool CountValues(const Descriptor& type, std::string_view bytes, std::size_t& left, int depth = 0)
{
    if (depth > kReaderDepth)
        return true;
    google::protobuf::io::CodedInputStream input{reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                 static_cast<int>(bytes.size())};
    while (const std::uint32_t tag = input.ReadTag()) {
        if (!TakeValue(left))
            return false;
        const FieldDescriptor* field = type.FindFieldByNumber(WireFormatLite::GetTagFieldNumber(tag));
        if (WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
            if (!WireFormatLite::SkipField(&input, tag))
                return true;
            continue;
        }
        std::uint32_t length = 0;
        if (!input.ReadVarint32(&length) || !input.Skip(static_cast<int>(length)))
            return true;
        const std::string_view content = bytes.substr(static_cast<std::size_t>(input.CurrentPosition()) - length);
        if (field && field->message_type() &&
            !CountValues(*field->message_type(), content.substr(0, length), left, depth + 1))
            return false;
        if (field && field->is_packable()) {
            // Every byte without its high bit ends a number.
            for (const char byte : content.substr(0, length)) {
                if ((static_cast<unsigned char>(byte) & 0x80) == 0 && !TakeValue(left))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool WithinValueBound(const Descriptor& type, std::string_view bytes)
{
    std::size_t left = kMaxMessageValues;
    return CountValues(type, bytes, left);
}

std::optional<std::string> MendText(const Descriptor& type, std::string_view bytes, std::vector<std::string>& mended)
{
    return MendMessage(type, type.name(), bytes, mended);
}

bool ParseInto(Message& message, std::string_view bytes)
{
    if (bytes.size() > std::numeric_limits<int>::max() || !WithinValueBound(*message.GetDescriptor(), bytes) ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return false;
    DropGroups(message);
    return true;
}

std::string Serialize(const Message& message)
{
    const std::unique_ptr<Message> clean{message.New()};
    clean->CopyFrom(message);
    CleanFields(*clean);
    std::string bytes;
    {
        // The runtime's maps keep no order of insertion, and their own order changes from one run to the next; by
        // their keys, the same content always gives the same bytes.
        google::protobuf::io::StringOutputStream stream{&bytes};
        google::protobuf::io::CodedOutputStream coded{&stream};
        coded.SetSerializationDeterministic(true);
        clean->SerializeToCodedStream(&coded);
    }
    return TrimMapEntries(*clean->GetDescriptor(), bytes);
}

const std::string& ToString(const Message&)
{
    static const std::string text = "text form not supported";
    return text;
}

const std::string& NameOf(const Message& message)
{
    return message.GetDescriptor()->name();
}

std::string ReplyNameOf(std::string_view requestName)
{
    return "S" + std::string{requestName.substr(1)};
}

std::string CleanText(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        clean += length > 0 ? text.substr(0, length) : kReplacementCharacter;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return clean;
}

} // namespace lorimel::proto
