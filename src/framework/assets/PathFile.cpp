/*
 * Fills the table of file paths from JSON and looks names up in it. Loading from a file runs the
 * same parser on a copy, which replaces the table only on success.
 */
#include "framework/assets/PathFile.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {

void PathFile::Populate(std::string_view json)
{
    const Json table = ParseJson(json);
    // get_ref throws for an array or a plain value, before any row has changed.
    for (const auto& [name, row] : table.get_ref<const Json::object_t&>()) {
        if (!row.is_null())
            ReadJson(DicPathFile[name], row);
    }
}

bool PathFile::PopulateFrom(const std::filesystem::path& file, std::uintmax_t largest)
{
    // Starts from the present rows, so the file adds to them. If a row throws halfway, only this
    // copy is half filled.
    PathFile read = *this;
    const auto usable = [&read](std::string_view json, std::string& why) {
        try {
            read.Populate(json);
            return true;
        } catch (const std::exception& error) {
            why = error.what();
            return false;
        }
    };
    if (!ReadUsableFile(file, largest, usable))
        return false;
    *this = std::move(read);
    return true;
}

std::string PathFile::PathOf(std::string_view fileName) const
{
    // Only the query is lowered. Keys stay as the JSON spells them, so a key with capitals would
    // not be found.
    const auto found = DicPathFile.find(ToLower(fileName));
    return found == DicPathFile.end() ? std::string{} : found->second.path;
}

} // namespace lorimel
