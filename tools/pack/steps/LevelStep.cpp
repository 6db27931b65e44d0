/*
 * Parses text levels into the game's level files, with one legend for all of them. The legend
 * files are merged first and completed with element ids from the `matchelement` table, so that
 * table has to be filled before. Then the levels are parsed in parallel against the finished
 * legend, and a bad level is reported while the others go on.
 */
#include "pack/steps/LevelStep.h"

#include "engine/assets/TextAsset.h"
#include "engine/reflect/TypeOf.h"
#include "match/board/level/LevelFile.h"
#include "match/board/source/LevelSource.h"
#include "pack/Content.h"
#include "pack/Parallel.h"

namespace lorimel::pack {
namespace {

constexpr const char* kLevelFolder = "levels/";

// An element that the legend itself gives is kept. Otherwise the first row with that prefab name
// and an id other than 0 decides, since 0 counts as not yet found.
void FillInElements(LevelLegend& legend, const std::vector<TableRow>& elements)
{
    for (auto& [word, meaning] : legend.pieces) {
        for (const TableRow& row : elements) {
            if (meaning.element == 0 && row.fields.value("prefabName", "") == meaning.piece)
                meaning.element = row.fields.value("id", 0);
        }
    }
}

/// The game gets the legend too, for boards that tests and tools write in place.
LevelLegend PackLegend(Content& content)
{
    LevelLegend legend;
    const std::vector<const SourceFile*> files = content.sources.Find(kLevelFolder, ".legend.json");
    if (files.empty())
        return legend;
    for (const SourceFile* file : files)
        content.problems.Catch(file->name, [&] { legend.Add(file->ReadJson()); });
    FillInElements(legend, content.tables["matchelement"]);

    // The merged legend has no file of its own, so it borrows the first one's identity and gets
    // another placement.
    SourceFile whole = *files.front();
    whole.placement = {.path = LevelLegend::kFolder, .packaged = true};
    content.Add(whole, {whole.PathOf(LevelLegend::kName), kTextKind}, ToText(WriteJson(legend)));
    return legend;
}

void PackLevel(const SourceFile& file, const LevelLegend& legend, Content& content)
{
    const std::string stem = file.Stem();
    // For the stem `12-bridge` this parses `12`; a stem of digits alone is taken whole.
    const std::optional<int> id = ParseNumber<int>(stem.substr(0, stem.find_first_not_of("0123456789")));
    if (!id)
        throw std::runtime_error("a level's name begins with its number");
    try {
        LevelDesign design = LevelSource::Parse(file.Read(), legend);
        design.ID = *id;
        if (design.goals.empty())
            throw std::runtime_error("the level has no goal");
        content.Add(file, {file.PathOf(design.ToString()), kTextKind}, LevelFile::Write(design));
    } catch (const LevelSource::LineError& error) {
        throw ContentError(file.name, "line " + std::to_string(error.line), error.reason);
    }
}

} // namespace

void LevelStep::Pack(Content& content)
{
    const LevelLegend legend = PackLegend(content);
    ParallelForEach(content.sources.Find(kLevelFolder, ".level"), [&](const SourceFile* file) {
        content.problems.Catch(file->name, [&] { PackLevel(*file, legend, content); });
    });
}

} // namespace lorimel::pack
