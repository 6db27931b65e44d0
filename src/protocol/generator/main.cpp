/// A build step that reads the compiled schema and writes what the game can include without the protobuf headers,
/// which cost seconds a file: Fwd.h (every message declared) and Enums.h with Enums.cpp (every shared enum, scoped).
#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using google::protobuf::EnumDescriptorProto;
using google::protobuf::FileDescriptorSet;

constexpr char kBanner[] = "// Generated from src/protocol/schema by src/protocol/generator. Do not edit.\n";
constexpr char kPackage[] = "QuorvinSDK::Network::API::Protocol";

/// `name` without the enum's own name in front, which is compared letter by letter, ignoring case and underscores.
std::string_view WithoutPrefix(std::string_view name, std::string_view enumName)
{
    std::size_t at = 0;
    for (const char letter : enumName) {
        at = name.find_first_not_of('_', at);
        if (at == std::string_view::npos || std::toupper(name[at]) != std::toupper(letter))
            return name;
        ++at;
    }
    at = name.find_first_not_of('_', at);
    return at == std::string_view::npos ? name : name.substr(at);
}

/// "BoostMove5" for ITEM_BOOST_MOVE_5 of Item.
std::string DisplayName(std::string_view name, std::string_view enumName)
{
    std::string result;
    bool capital = true;
    for (const char letter : WithoutPrefix(name, enumName)) {
        if (letter != '_')
            result += static_cast<char>(capital ? std::toupper(letter) : std::tolower(letter));
        capital = !std::isalpha(letter);
    }
    return result;
}

struct EnumText {
    /// `scope` is the game's namespace for the enum, `wireName` protobuf's name for it.
    void Add(const EnumDescriptorProto& type, std::string_view scope, const std::string& wireName)
    {
        std::string members;
        std::string cases;
        for (const auto& value : type.value()) {
            const std::string name = DisplayName(value.name(), type.name());
            members += fmt::format("    {} = {},\n", name, value.number());
            cases += fmt::format("    case {}: return \"{}\";\n", value.number(), name);
        }
        header += fmt::format(R"(
namespace {package} {{
enum {wire} : int;
}}

namespace {scope} {{
enum class {name} : int {{
{members}}};
/// The member's name, or decimal digits for a number that has none.
std::string DisplayName({name} value);
constexpr proto::{wire} ToWire({name} value) {{ return static_cast<proto::{wire}>(value); }}
}}
)",
                              fmt::arg("package", kPackage), fmt::arg("wire", wireName), fmt::arg("scope", scope),
                              fmt::arg("name", type.name()), fmt::arg("members", members));
        source += fmt::format(R"(
std::string {}::DisplayName({} value)
{{
    switch (static_cast<int>(value)) {{
{}    default: return std::to_string(static_cast<int>(value));
    }}
}}
)",
                              scope, type.name(), cases);
    }

    std::string header = "#pragma once\n\n#include \"protocol/Fwd.h\"\n\n#include <string>\n";
    std::string source = "#include \"protocol/Enums.h\"\n";
};

/// The top-level enums go to `lorimel`, and those inside the analytics messages to `lorimel::bi`.
EnumText WriteEnums(const FileDescriptorSet& schema)
{
    EnumText text;
    for (const auto& file : schema.file()) {
        for (const auto& type : file.enum_type())
            text.Add(type, "lorimel", type.name());
        for (const auto& message : file.message_type()) {
            if (!message.name().starts_with("BiEvent"))
                continue;
            for (const auto& type : message.enum_type())
                text.Add(type, "lorimel::bi", message.name() + "_" + type.name());
        }
    }
    return text;
}

std::string WriteDeclarations(const FileDescriptorSet& schema)
{
    std::set<std::string> names;
    for (const auto& file : schema.file()) {
        for (const auto& message : file.message_type()) {
            names.insert(message.name());
            for (const auto& nested : message.nested_type()) {
                if (!nested.options().map_entry())
                    names.insert(message.name() + "_" + nested.name());
            }
        }
    }

    std::string classes;
    std::string pairs;
    for (const std::string& name : names) {
        classes += fmt::format("class {};\n", name);
        if (const std::string reply = "S" + name.substr(1); name.starts_with('C') && names.contains(reply))
            pairs += fmt::format("template <> struct Pair<{}> {{ using Reply = {}; }};\n", name, reply);
    }
    return fmt::format(R"(#pragma once

namespace google::protobuf {{
class Message;
}}

namespace {0} {{
{1}}}

namespace lorimel::proto {{
using namespace {0};
using google::protobuf::Message;

template <class Request> struct Pair {{}};
{2}
/// SLogin for CLogin.
template <class Request> using ReplyTo = typename Pair<Request>::Reply;
}}
)",
                       kPackage, classes, pairs);
}

/// Leaves an unchanged file alone, since nearly the whole game is rebuilt when it is touched.
void WriteIfChanged(const std::filesystem::path& path, const std::string& body)
{
    const std::string text = kBanner + body;
    if (std::ifstream old{path}; std::string{std::istreambuf_iterator<char>{old}, {}} != text)
        std::ofstream{path} << text;
}

} // namespace

int main(int argc, char** argv)
{
    FileDescriptorSet schema;
    std::ifstream input{argc == 3 ? argv[1] : "", std::ios::binary};
    if (!input || !schema.ParseFromIstream(&input)) {
        fmt::print(stderr, "usage: protocol-generator DESCRIPTOR_SET OUTPUT_FOLDER\n");
        return 1;
    }

    const std::filesystem::path folder{argv[2]};
    const EnumText enums = WriteEnums(schema);
    WriteIfChanged(folder / "Fwd.h", WriteDeclarations(schema));
    WriteIfChanged(folder / "Enums.h", enums.header);
    WriteIfChanged(folder / "Enums.cpp", enums.source);
    return 0;
}
