/*
 * Builds the level's JSON text by hand, so that keys appear in the order of the Add calls. Each
 * Write function returns a Record for one object, and its parent inserts that record's text as a
 * finished value. Write starts from the design and ends with the text of the outermost record. The
 * keys and the form of each value have to agree with the readers in LevelFile.cpp, which look them
 * up by the same names.
 */
#include "engine/core/Json.h"
#include "match/board/level/LevelFile.h"

#include <fmt/format.h>

namespace lorimel::LevelFile {
namespace {

/// One object of the file. A plain value has a blank before its colon; an array or an object has none.
class Record {
public:
    Record& Add(const char* key, int number) { return Entry(key, " :", std::to_string(number)); }
    // Seven significant digits at most, without trailing zeros: 0.1f is written as 0.1 and 2.0f as
    // 2.
    Record& Add(const char* key, float number) { return Entry(key, " :", fmt::format("{:.7g}", number)); }
    // Going through Json adds the quotes and escapes characters such as a quote inside the text.
    Record& Add(const char* key, const std::string& text) { return Entry(key, " :", ToText(Json(text))); }
    Record& Add(const char* key, const Record& inner) { return Entry(key, ":", inner.Text()); }

    template <class Item>
    Record& Add(const char* key, const std::vector<Item>& items, Record (*write)(const Item&))
    {
        std::string list;
        for (const Item& item : items)
            list += (list.empty() ? "" : ",") + write(item).Text();
        // An empty vector gives []. The comma test above works because the text of an item has at
        // least its two braces, so the list is empty only before the first.
        return Entry(key, ":", "[" + list + "]");
    }

    // Each list is turned into text and then added as a string, so the file holds a quoted list
    // rather than an array. ReadWeights depends on that form.
    Record& AddWeights(const ColorWeights& weights)
    {
        return Add("keys", ToText(Json(weights.keys))).Add("values", ToText(Json(weights.values)));
    }

    std::string Text() const { return "{" + entries_ + "}"; }

private:
    // Appends one entry, with a comma unless it is the first. The value must be finished JSON, and
    // the key is not escaped, so it has to be a plain name. For example, an ID of 7 followed by an
    // empty goals list gives {"ID" :7,"goals":[]}.
    Record& Entry(const char* key, const char* colon, const std::string& value)
    {
        entries_ += fmt::format("{}\"{}\"{}{}", entries_.empty() ? "" : ",", key, colon, value);
        return *this;
    }

    std::string entries_;
};

std::string KindOf(const IGeneratorGroup& group)
{
    // Through a reference to a polymorphic class, typeid gives the type of the actual object, so
    // this names the concrete group and not the interface.
    return PlainName(typeid(group));
}

// The group must hold an object. WriteGeneratorGroup tests for one before the call, and
// ReadElementGroup keeps empty ones out of the lists.
Record WriteSubGroup(const Cloned<IGeneratorGroup>& group)
{
    Record record;
    record.Add("thisType", KindOf(*group));
    // This kind is finished here, with ExtWeight ahead of elementId; the others have the two the
    // other way round, followed by their own fields.
    if (dynamic_cast<const EleInnerWeightGroup*>(group.Get()))
        return record.Add("ExtWeight", group->ExtWeight).Add("elementId", group->elementId);

    record.Add("elementId", group->elementId).Add("ExtWeight", group->ExtWeight);
    if (const auto* colored = dynamic_cast<const EleColorWeightGroup*>(group.Get()))
        record.AddWeights(*colored);
    if (const auto* layered = dynamic_cast<const EleLayerWeightGroup*>(group.Get()))
        record.Add("OpenWeight", layered->OpenWeight).Add("CloseWeight", layered->CloseWeight);
    return record;
}

Record WriteGeneratorGroup(const GeneratorGroup& group)
{
    Record record;
    record.Add("id", group.id).Add("number", group.number).AddWeights(group);
    // The type is written even when there is no subgroup, while ExtGroup itself is then left out.
    record.Add("ExtGroupType", group.ExtGroup ? KindOf(*group.ExtGroup) : "");
    return group.ExtGroup ? record.Add("ExtGroup", WriteSubGroup(group.ExtGroup)) : record;
}

Record WriteElementGroup(const ElementGroup& group)
{
    Record record;
    record.Add("id", group.id).Add("number", group.number);
    // Without elements the key is left out, whereas the other lists of records are written as [].
    return group.elements.empty() ? record : record.Add("elements", group.elements, WriteSubGroup);
}

Record WriteDiscolor(const DiscolorElementExtension& discolor)
{
    // Add returns a reference to this temporary record. Returning by value copies it before the
    // temporary ends, so the return type must not become a reference.
    return Record{}
        .Add("activeDiscolorRandom", discolor.activeDiscolorRandom ? "True" : "False")
        .Add("randomListCount", discolor.randomListCount)
        .Add("randomList", ToText(Json(discolor.randomList)))
        .Add("discolorElementOfGroup", WriteGeneratorGroup(discolor.discolorElementOfGroup));
}

Record WriteParameter(const LevelParameter& parameter)
{
    return Record{}
        .Add("name", parameter.name)
        .Add("Float", parameter.Float)
        .Add("ItemColor", EnumName(parameter.ItemColor))
        .Add("Coordinate", parameter.Coordinate.ToString())
        .Add("Text", parameter.Text)
        .Add("Direction", parameter.Direction)
        .Add("discolorExtension", WriteDiscolor(parameter.discolorExtension));
}

Record WritePiece(const SlotContent& piece)
{
    return Record{}
        .Add("name", piece.name)
        .Add("elementId", piece.elementId)
        .Add("type", EnumName(piece.type))
        .Add("modifier", piece.modifier)
        .Add("layer", piece.layer)
        .Add("parameters", piece.parameters, WriteParameter);
}

Record WriteCell(const SlotSettings& cell)
{
    // The position becomes text such as "(3, 4)", which int2::Parse reads back.
    return Record{}.Add("position", cell.position.ToString()).Add("content", cell.content, WritePiece);
}

Record WriteGoal(const LevelGoalInfo& goal)
{
    return Record{}
        .Add("prefabName", goal.templateName)
        .Add("goalId", goal.goalId)
        .Add("parameters", goal.parameters, WriteParameter);
}

Record WriteCap(const GeneratorExtension& cap)
{
    return Record{}.Add("elementId", cap.elementId).Add("amount", cap.amount).Add("max", cap.max).Add("min", cap.min);
}

} // namespace

// Lists are passed with the function that writes one item, so a new list in the design needs such
// a function, an Add here and a matching line in Read.
std::string Write(const LevelDesign& design)
{
    return Record{}
        .Add("ID", design.ID)
        .Add("colorCount", design.colorCount)
        .Add("firstStarScore", design.firstStarScore)
        .Add("secondStarScore", design.secondStarScore)
        .Add("thirdStarScore", design.thirdStarScore)
        .Add("rocketHorizontalProbability", design.rocketHorizontalProbability)
        .Add("movesCount", design.movesCount)
        .Add("width", design.width)
        .Add("height", design.height)
        .Add("DropHeight", design.DropHeight)
        .Add("path", design.path)
        .Add("elementGroups", design.elementGroups, WriteElementGroup)
        .Add("generatorGroups", design.generatorGroups, WriteGeneratorGroup)
        .Add("generatorExtension", WriteCap(design.generatorExtension))
        .Add("parameters", design.parameters, WriteParameter)
        .Add("goals", design.goals, WriteGoal)
        .Add("dropSlots", design.dropSlots, WriteCell)
        .Add("slots", design.slots, WriteCell)
        .Text();
}

} // namespace lorimel::LevelFile
