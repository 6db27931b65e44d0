#include "engine/assets/TemplateAsset.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {
namespace {

constexpr std::string_view kMarker = "&key.";

struct KeyChecker {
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

    std::map<std::string, const TableRow*> texts;
    Problems& problems;
};

} // namespace

void CheckTexts(Content& content)
{
    KeyChecker checker{{}, content.problems};
    for (const TableRow& row : content.tables[kTextTable]) {
        const std::string key = row.fields.value("key", "");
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
}

} // namespace lorimel::pack
