/*
 * Checks that the text keys used in templates, tables and code have a row in the text table.
 * CheckTexts first fills the map of a KeyChecker, reporting keys with two different English texts
 * on the way, and only then lets it search. Visit walks the JSON of templates and rows, while
 * CheckCodeKeys takes the literals of the code, where a key may be only the beginning of one.
 */
#include "engine/assets/TemplateAsset.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

#include <fmt/format.h>

namespace lorimel::pack {
namespace {

constexpr std::string_view kMarker = "&key.";

struct KeyChecker {
    // Goes down through objects and arrays and builds the field for the report from names, leaving
    // out "children" and the places in arrays. An object "Root" with a child "Title" whose text is
    // at fault is reported as "Root/Title/text".
    void Visit(const Json& value, const std::string& file, const std::string& field) const
    {
        if (value.is_structured()) {
            const std::string name = value.contains("name") && value["name"].is_string() ? value.value("name", "") : "";
            for (const auto& [key, member] : value.items()) {
                const std::string step = key == "children"  ? name
                                         : value.is_array() ? ""
                                         : name.empty()     ? key
                                                            : name + "/" + key;
                Visit(member, file, field.empty() || step.empty() ? field + step : field + "/" + step);
            }
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text.starts_with(kMarker) && !texts.contains(text.substr(kMarker.size())))
                problems.Report(file, field, "there is no text " + text);
        }
    }

    // Sorted by key, which the search for beginnings in CheckCodeKeys depends on. The rows belong
    // to content.tables.
    std::map<std::string, const TableRow*> texts;
    Problems& problems;
};

/// The key that a literal of the code names: "&key.NAME", or the NAME that GetLocalKey is given. A key that the code
/// completes as it runs ends at the first brace of its format.
std::optional<std::string> KeyIn(const CodeString& literal)
{
    if (literal.text.starts_with(kMarker))
        return literal.text.substr(kMarker.size());
    if (literal.callee == "GetLocalKey")
        return literal.text;
    return std::nullopt;
}

void CheckCodeKeys(const KeyChecker& checker, const std::vector<CodeString>& code)
{
    for (const CodeString& literal : code) {
        const std::optional<std::string> key = KeyIn(literal);
        // A bare marker, or an empty argument, names no key to look up.
        if (!key || key->empty())
            continue;
        const std::size_t hole = key->find('{');
        if (hole == std::string::npos) {
            if (!checker.texts.contains(*key))
                checker.problems.ReportCode(literal.Where(), "there is no text " + std::string{kMarker} + *key);
            continue;
        }
        const std::string start = key->substr(0, hole);
        // As the keys are sorted, the first one not below the start is the only one that needs a
        // look. For "Tips_{}" and the keys "Sale" and "Tips_2" it is "Tips_2", which fits.
        const auto after = checker.texts.lower_bound(start);
        if (after == checker.texts.end() || !after->first.starts_with(start))
            checker.problems.ReportCode(literal.Where(), fmt::format("no text begins with {}{}", kMarker, start));
    }
}

} // namespace

void CheckTexts(Content& content)
{
    KeyChecker checker{{}, content.problems};
    for (const TableRow& row : content.tables[kTextTable]) {
        const std::string key = row.fields.value("key", "");
        // The first row of a key stays in the map. A new key is thus compared with itself and
        // passes, and a repeated one is compared with the first.
        const TableRow& first = *checker.texts.try_emplace(key, &row).first->second;
        if (first.fields.value("en", "") != row.fields.value("en", ""))
            content.problems.Report(row.source, key, "has another text in content/" + first.source);
    }
    for (const PackedAsset& asset : content.Assets()) {
        if (asset.id.kind == kTemplateKind)
            checker.Visit(ParseJson(asset.bytes), asset.source, "");
    }
    for (const auto& [table, rows] : content.tables) {
        for (const TableRow& row : rows)
            checker.Visit(row.fields, row.source, "id " + std::to_string(row.fields.value("id", 0)));
    }
    CheckCodeKeys(checker, content.code);
}

} // namespace lorimel::pack
