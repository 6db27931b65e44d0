/*
 * Walks a protobuf message by reflection and throws a `Refusal` at the first text or list past its
 * bound. `Bound` drops unknown fields, then `Check` visits the fields that are set, calling itself
 * for nested messages and handing the size of each text to `CheckText`, which picks the bound by
 * the field's name. A new message type therefore needs no code here, and a new text field gets the
 * general bound unless one of the two name tables lists it.
 */
#include "server/RequestBounds.h"

#include "server/Api.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace lorimel::server {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// Fields that carry a whole document, bounded by the body alone: the save, a store's receipt, an analytics event.
constexpr std::array<std::string_view, 3> kDocuments = {"Profile.json", "CVerifyPayment.receipt", "BiEvent.payload"};
/// Ids and facts that rows keep beside a player's own words, for as long as their player or payment lasts: bounded
/// far tighter, so that each player's rows stay small however many they are.
constexpr std::array<std::string_view, 10> kShortTexts = {"CLogin.device_id",
                                                          "CVerifyPayment.transaction_id",
                                                          "CPreparePayment.product_id",
                                                          "UserComplainMessage.email",
                                                          "UserComplainMessage.device_type",
                                                          "UserComplainMessage.device_model",
                                                          "UserComplainMessage.device_memory",
                                                          "UserComplainMessage.network_type",
                                                          "UserComplainMessage.res_version",
                                                          "UserComplainMessage.native_version"};

// Gives the message's name without its package, as in "BiEvent.payload". The tables must spell
// names the same way: after a rename in the schema, an entry no longer matches and its field falls
// back to the general bound.
std::string NameOf(const FieldDescriptor& field)
{
    return field.containing_type()->name() + "." + field.name();
}

void CheckText(const FieldDescriptor& field, std::size_t bytes, const ServerLimits& limits)
{
    // Most short texts end here, before a name is built. This holds only while `shortTextBytes` is
    // no larger than `textBytes`.
    if (bytes <= limits.shortTextBytes)
        return;
    const std::string name = NameOf(field);
    const bool document = std::ranges::find(kDocuments, name) != kDocuments.end();
    const bool shortText = std::ranges::find(kShortTexts, name) != kShortTexts.end();
    // With bounds of 100 and 1000 bytes, say, a text of 500 is refused only if listed as short,
    // and one of 5000 passes only as a document.
    if (shortText || (bytes > limits.textBytes && !document))
        throw Refusal{ErrorCode::ParameterError, ("too long: " + name).c_str()};
}

void Check(const Message& message, const ServerLimits& limits)
{
    const Reflection& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        // This type covers both strings and byte strings, and sizes are in bytes, not characters.
        const bool text = field->cpp_type() == FieldDescriptor::CPPTYPE_STRING;
        const bool nested = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (!field->is_repeated()) {
            if (text)
                CheckText(*field, reflection.GetStringReference(message, field, nullptr).size(), limits);
            else if (nested)
                Check(reflection.GetMessage(message, field), limits);
            continue;
        }
        const int entries = reflection.FieldSize(message, field);
        // Checked before any entry is visited, and for lists of numbers too. The bound is for each
        // list by itself, not for the sum over nested ones.
        if (static_cast<std::size_t>(entries) > limits.listEntries)
            throw Refusal{ErrorCode::ParameterError, ("too many entries: " + NameOf(*field)).c_str()};
        for (int index = 0; index < entries; ++index) {
            if (text)
                CheckText(*field, reflection.GetRepeatedStringReference(message, field, index, nullptr).size(), limits);
            else if (nested)
                Check(reflection.GetRepeatedMessage(message, field, index), limits);
        }
    }
}

} // namespace

void Bound(Message& request, const ServerLimits& limits)
{
    // Reaches nested messages as well. `Check` would miss these fields, as `ListFields` does not
    // report unknown ones.
    request.DiscardUnknownFields();
    Check(request, limits);
}

} // namespace lorimel::server
