/*
 * Checks the story lines and the guides of home and match, reading rows through RowsById and
 * reporting to content.problems. CheckStory follows each line to the end of its chain and looks up
 * its speaker and pictures, or only its template if it is a movie. CheckGuides first ties the home
 * guides to last lines of stories, then goes through the match steps, whose cells must fit fixed
 * text patterns and whose fields must agree with each other. The match part first gathers all step
 * names and English texts, since a step is judged against both.
 */
#include "engine/assets/PictureFormats.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Strings.h"
#include "pack/checks/Checks.h"
#include "pack/checks/RowsById.h"

#include <map>
#include <regex>
#include <set>

namespace lorimel::pack {

namespace {

constexpr int kLineWithBackground = 1;
constexpr int kMovieLine = 2;
constexpr int kTriggerAfterLine = 2;
constexpr int kNone = -1;

// Follows next_id until no row is found, which counts as an end even if the id names a missing
// row. The set stops a ring: with 1 -> 2 -> 1, row 1 cannot be inserted twice, so the loop leaves
// with line still set and the answer is false.
bool Ends(const RowsById& story, const TableRow* line)
{
    std::set<const TableRow*> seen;
    while (line && seen.insert(line).second)
        line = story.Find(line->fields.value("next_id", 0));
    return !line;
}

void CheckHomeGuides(Content& content)
{
    const RowsById guides{content, "guide"};
    const RowsById story{content, "story"};
    guides.Require({5, 6, 9, 100101, 100104, 100116});
    for (const TableRow& guide : content.tables["guide"]) {
        guides.Expect(guide, "save_depended");
        if (guide.fields.value("trigger_type", 0) != kTriggerAfterLine)
            continue;
        // The parameter is kept as text, and one that is no number is looked up as id 0.
        const TableRow* line = story.Find(ParseNumber<int>(guide.fields.value("trigger_param", "")).value_or(0));
        // A next_id above 0 means that another line follows, so this one is not the last.
        if (!line || line->fields.value("next_id", 0) > 0)
            content.problems.Report(guide.source, "trigger_param", "must be the last line of a story");
    }
}

void CheckMatchGuides(Content& content)
{
    const RowsById shapes{content, "mshapedefine"};
    shapes.Require({2});

    std::map<std::string, std::string> english;
    // The keys are stored with their marker, so that textDes can be looked up just as it is
    // written. Of two rows with one key the first is kept.
    for (const TableRow& row : content.tables[kTextTable])
        english.try_emplace("&key." + row.fields.value("key", ""), row.fields.value("en", ""));

    std::set<std::string> names;
    for (const TableRow& step : content.tables["mguide"])
        names.insert(step.fields.value("name", ""));

    // The first group keeps the name up to the underscore and the second the number of the step.
    const std::regex stepName{R"((Guide(?:InGame|InHome)\d+_)(\d+))"};
    // The outer group is optional, so an empty cell passes, as do "3,4" and "3,4|3,5".
    const std::regex cells{R"((\d+,\d+(\|\d+,\d+)*)?)"};
    // Three numbers, a one-digit anchor and, if wanted, one more number: "0,-120.5,0|1" and
    // "0,-120.5,0|1|300" both pass. Empty text does not.
    const std::regex layout{R"(-?[\d.]+,-?[\d.]+,-?[\d.]+\|\d(\|-?[\d.]+)?)"};
    // Matches the whole word with its capital, so "Tapped" and "tap" do not count.
    const std::regex asksForTap{R"(\bTap\b)"};
    for (const TableRow& step : content.tables["mguide"]) {
        const auto text = [&](const char* column) { return step.fields.value(column, ""); };
        const auto expect = [&](bool holds, const char* column, const char* reason) {
            if (!holds)
                content.problems.Report(step.source, text("name") + "." + column, reason);
        };

        const std::string name = text("name");
        std::smatch parts;
        expect(std::regex_match(name, parts, stepName), "name", "expected a name like GuideInGame10_0");
        // GuideInGame10_2 splits into "GuideInGame10_" and 2, so GuideInGame10_1 must be among the
        // names. Step 0 needs none before it, and a name that did not match leaves parts empty and
        // is reported only once.
        if (const int number = parts.empty() ? 0 : std::stoi(parts[2]); number > 0)
            expect(names.contains(parts.str(1) + std::to_string(number - 1)), "name", "the step before it is missing");

        const int mask = step.fields.value("maskID", 0);
        // -1 is accepted only while guideInUIMain is empty; otherwise a real shape is needed.
        expect(shapes.Find(mask) || (mask == kNone && text("guideInUIMain").empty()), "maskID",
               "must be a row of mshapedefine, or -1 for no hole");
        for (const char* column : {"guideClickPos", "occupiedPos", "elementCreate"})
            expect(std::regex_match(text(column), cells), column, "expected x,y|x,y");
        // textPos is judged only when dialoguePanelPos is empty, and the report names the column
        // that was read.
        const char* panel = text("dialoguePanelPos").empty() ? "textPos" : "dialoguePanelPos";
        expect(std::regex_match(text(panel), layout), panel, "expected x,y,z|anchor");
        expect(!text("guideClickPos").empty() || step.fields.value("showContinueButton", false) ||
                   step.fields.value("guideBoosterID", 0) > 0,
               "showContinueButton", "without cells, a booster or this button, the player cannot leave the step");

        // A player who is told to tap something tries it, and a step on the board that waits for its button refuses
        // the tap. On the start panel nothing is refused.
        const bool onBoard = name.starts_with("GuideInGame");
        const bool tapped = !text("guideClickPos").empty() || step.fields.value("guideBoosterID", 0) > 0;
        const bool continued = step.fields.value("showContinueButton", false);
        const auto words = english.find(text("textDes"));
        // A step whose textDes has no row among the texts is passed over here, as there are no
        // words to search.
        if (onBoard && words != english.end() && std::regex_search(words->second, asksForTap))
            expect(tapped && !continued, "showContinueButton",
                   "its words ask for a tap, so the step lists what may be tapped and has no button");
        expect(!step.fields.value("showHand", false) || !text("guideClickPos").empty(), "showHand",
               "the hand stands on the first tap cell, and without one it shows nowhere");
    }
}

} // namespace

void CheckStory(Content& content)
{
    const RowsById story{content, "story"};
    const RowsById roles{content, "story_role"};
    story.Require({1000100, 1001001});
    for (const TableRow& line : content.tables["story"]) {
        story.Expect(line, "next_id");
        // Asked for each line and not only for the first of a story, so every line on a ring, or
        // leading into one, gets its own report.
        if (!Ends(story, &line))
            content.problems.Report(line.source, "next_id",
                                    fmt::format("the story from {} never ends", line.fields.value("id", 0)));

        const auto expectAsset = [&](const char* kind, const std::string& folder, const char* column) {
            // An empty cell is looked up like any other, so these columns must be filled.
            const std::string path = folder + "/" + line.fields.value(column, "");
            if (!content.Has(kind, path))
                content.problems.Report(line.source, column, fmt::format("there is no {} {}", kind, path));
        };
        const int type = line.fields.value("story_type", 0);
        if (type == kMovieLine) {
            // A movie line has a template in look_id instead of a portrait, so the checks of
            // speaker and portrait below must not see it.
            expectAsset(kTemplateKind, "UI/Basic/UIPrefabs", "look_id");
            continue;
        }
        roles.Expect(line, "role_id");
        expectAsset(kSpriteKind, "Portrait/Portrait", "look_id");
        if (type == kLineWithBackground)
            expectAsset(kSpriteKind, "UIStoryBg/UIStoryBg", "bgImage");
    }
}

void CheckGuides(Content& content)
{
    CheckHomeGuides(content);
    CheckMatchGuides(content);
}

} // namespace lorimel::pack
