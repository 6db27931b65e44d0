// Reading. The writer is in LevelFileWriter.cpp.

#include "match/board/level/LevelFile.h"

#include "engine/core/Json.h"
#include "match/board/kit/FormatError.h"
#include "match/board/level/LevelNode.h"

namespace lorimel::LevelFile {
namespace {

// Fills the weights part that GeneratorGroup and EleColorWeightGroup have in common. Both lists
// are stored as text that holds numbers, not as JSON arrays, which is why NumbersInText reads
// them.
void ReadWeights(ColorWeights& weights, LevelNode node)
{
    // Keys are appended one by one, so any that the object already holds must go first. The values
    // are replaced whole.
    weights.keys.clear();
    for (const int color : node["keys"].NumbersInText())
        weights.keys.push_back(static_cast<ItemColor>(color));
    weights.values = node["values"].NumbersInText();
}

/// Nothing for a kind that is not known.
Cloned<IGeneratorGroup> ReadSubGroup(const std::string& kind, LevelNode node)
{
    // Adds the two fields that every kind has, after the kind's own are set. It works on its own
    // copy of the group and returns a clone of it, so the locals below may go out of scope.
    const auto complete = [&](auto group) {
        group.elementId = node["elementId"].Int();
        group.ExtWeight = node["ExtWeight"].Int();
        return group.Clone();
    };
    // These names must match what KindOf in LevelFileWriter.cpp makes of the class. If a class is
    // renamed on one side only, its groups are read as nothing.
    if (kind == "EleInnerWeightGroup")
        return complete(EleInnerWeightGroup{});
    if (kind == "EleColorWeightGroup") {
        EleColorWeightGroup group;
        ReadWeights(group, node);
        return complete(group);
    }
    if (kind == "EleLayerWeightGroup") {
        EleLayerWeightGroup group;
        group.OpenWeight = node["OpenWeight"].Int();
        group.CloseWeight = node["CloseWeight"].Int();
        return complete(group);
    }
    return {};
}

GeneratorGroup ReadGeneratorGroup(LevelNode node)
{
    GeneratorGroup group;
    group.id = node["id"].Int();
    group.number = node["number"].Int();
    ReadWeights(group, node);
    // The kind stands beside the subgroup here, not inside it as in element groups. The writer
    // leaves ExtGroup out when there is no subgroup.
    group.ExtGroup = ReadSubGroup(node["ExtGroupType"].Text(), node["ExtGroup"]);
    return group;
}

ElementGroup ReadElementGroup(LevelNode node)
{
    ElementGroup group;
    group.id = node["id"].Int();
    group.number = node["number"].Int();
    group.elements = node["elements"].List([](LevelNode each) { return ReadSubGroup(each["thisType"].Text(), each); });
    // Unknown kinds come back empty. They are dropped because WriteSubGroup dereferences each
    // element without a check.
    std::erase_if(group.elements, [](const auto& element) { return !element; });
    return group;
}

DiscolorElementExtension ReadDiscolor(LevelNode node)
{
    DiscolorElementExtension discolor;
    discolor.activeDiscolorRandom = node["activeDiscolorRandom"].Bool();
    discolor.randomListCount = node["randomListCount"].Int();
    // Without this key, or the group's below, the member keeps the value it was constructed with.
    if (const LevelNode list = node["randomList"])
        discolor.randomList = list.NumbersInText();
    if (const LevelNode group = node["discolorElementOfGroup"])
        discolor.discolorElementOfGroup = ReadGeneratorGroup(group);
    return discolor;
}

LevelParameter ReadParameter(LevelNode node)
{
    // Designated initializers must follow the order in which LevelParameter declares its members.
    // A Coordinate text with no "(x, y)" in it makes int2::Parse throw, which ends the reading of
    // the whole level.
    return {.name = node["name"].Text(),
            .Float = node["Float"].Float(),
            .ItemColor = node["ItemColor"].As<ItemColor>(),
            .Coordinate = int2::Parse(node["Coordinate"].Text()),
            .Text = node["Text"].Text(),
            .Direction = node["Direction"].Int(),
            .discolorExtension = ReadDiscolor(node["discolorExtension"])};
}

SlotContent ReadPiece(LevelNode node)
{
    SlotContent piece;
    piece.name = node["name"].Text();
    piece.elementId = node["elementId"].Int();
    piece.type = node["type"].As<SlotContent::Type>();
    piece.modifier = node["modifier"].Text();
    piece.layer = node["layer"].Int();
    piece.parameters = node["parameters"].List(ReadParameter);
    return piece;
}

SlotSettings ReadCell(LevelNode node)
{
    return {int2::Parse(node["position"].Text()), node["content"].List(ReadPiece)};
}

LevelGoalInfo ReadGoal(LevelNode node)
{
    // Members are filled by position, parameters first, whatever the order in the file. The key
    // prefabName supplies the templateName that GetGoalInfo searches by.
    return {{node["parameters"].List(ReadParameter)}, node["prefabName"].Text(), node["goalId"].Int()};
}

} // namespace

// Works from the top down: plain fields first, then the lists, each through the reader of its
// item. An exception from any of them leaves no partial design behind, as the design is a local
// until it is returned.
LevelDesign Read(std::string_view text)
{
    const Json json = LevelNode::Parse(text);
    if (!json.is_object())
        throw FormatError("A level must be a JSON object");
    const LevelNode root{json};

    LevelDesign design;
    design.ID = root["ID"].Int();
    // Each of these assignments replaces the default from LevelDesign, such as 4 colours or 30
    // moves, with whatever the node yields. Those defaults are therefore no fallback here.
    design.colorCount = root["colorCount"].Int();
    design.firstStarScore = root["firstStarScore"].Int();
    design.secondStarScore = root["secondStarScore"].Int();
    design.thirdStarScore = root["thirdStarScore"].Int();
    design.rocketHorizontalProbability = root["rocketHorizontalProbability"].Float();
    design.movesCount = root["movesCount"].Int();
    design.width = root["width"].Int();
    design.height = root["height"].Int();
    design.DropHeight = root["DropHeight"].Int();
    design.path = root["path"].Text();

    const LevelNode cap = root["generatorExtension"];
    // Filled by position, with max before min. All four are read as integers, so a swapped pair
    // would still compile.
    design.generatorExtension = {cap["elementId"].Int(), cap["amount"].Int(), cap["max"].Int(), cap["min"].Int()};
    design.elementGroups = root["elementGroups"].List(ReadElementGroup);
    design.generatorGroups = root["generatorGroups"].List(ReadGeneratorGroup);
    design.goals = root["goals"].List(ReadGoal);
    design.dropSlots = root["dropSlots"].List(ReadCell);
    design.slots = root["slots"].List(ReadCell);
    return design;
}

} // namespace lorimel::LevelFile
