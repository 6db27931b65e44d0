/*
 * Checks reading and writing of level files, and the listing of designs beside world levels. One
 * complete text is the yardstick: it has to come back unchanged, each damaged form of it has to be
 * refused, and it is saved as a design in the world case. Reading forgives odd numbers and unknown
 * kinds, but not broken structure.
 */
#include "match/board/level/LevelFile.h"

#include "match/board/editor/LevelEditorAssistant.h"
#include "match/board/editor/WorldLoader.h"
#include "match/board/kit/FormatError.h"
#include "support/ContentTest.h"

namespace lorimel {
namespace {

/// Every kind of record once, as the writer spells it.
const std::string kWholeFile =
    R"json({"ID" :7,"colorCount" :3,"firstStarScore" :1,"secondStarScore" :2,"thirdStarScore" :3,)json"
    R"json("rocketHorizontalProbability" :0.25,"movesCount" :12,"width" :5,"height" :6,"DropHeight" :1,)json"
    R"json("path" :"a \"b\" \\ c","elementGroups":[{"id" :1,"number" :2},{"id" :3,"number" :4,"elements":[)json"
    R"json({"thisType" :"EleColorWeightGroup","elementId" :21,"ExtWeight" :5,"keys" :"[0,2]","values" :"[1,3]"},)json"
    R"json({"thisType" :"EleLayerWeightGroup","elementId" :8,"ExtWeight" :2,"OpenWeight" :1,"CloseWeight" :4}]}],)json"
    R"json("generatorGroups":[{"id" :0,"number" :1,"keys" :"[0]","values" :"[10]",)json"
    R"json("ExtGroupType" :"EleInnerWeightGroup",)json"
    R"json("ExtGroup":{"thisType" :"EleInnerWeightGroup","ExtWeight" :3,"elementId" :5}}],)json"
    R"json("generatorExtension":{"elementId" :5,"amount" :9,"max" :4,"min" :1},"parameters":[],)json"
    R"json("goals":[{"prefabName" :"BoxGoal","goalId" :5,"parameters":[]}],)json"
    R"json("dropSlots":[{"position" :"(1, 0)","content":[]}],)json"
    R"json("slots":[{"position" :"(2, -1)","content":[{"name" :"Box","elementId" :5,"type" :"Block",)json"
    R"json("modifier" :"m","layer" :2,"parameters":[{"name" :"color","Float" :1.5,"ItemColor" :"Purple",)json"
    R"json("Coordinate" :"(3, 4)","Text" :"t","Direction" :1,"discolorExtension":{"activeDiscolorRandom" :"True",)json"
    R"json("randomListCount" :2,"randomList" :"[1,0]","discolorElementOfGroup":)json"
    R"json({"id" :0,"number" :0,"keys" :"[]","values" :"[]","ExtGroupType" :""}}}]}]}]})json";

TEST(LevelFile, WritesBackWhatItRead)
{
    const LevelDesign design = LevelFile::Read(kWholeFile);
    EXPECT_EQ(design.path, R"(a "b" \ c)");
    EXPECT_EQ((*design.slots.at(0).Block())["color"].ItemColor, ItemColor::Purple);
    // The comparison covers the whole text, so the order of the keys, the blank before each colon
    // and the escapes are all part of the format.
    EXPECT_EQ(LevelFile::Write(design), kWholeFile);

    // The extension group is reached through a pointer. If Clone copied just the pointer, the
    // original's weight would change from 3 to 99 as well.
    design.Clone()->generatorGroups.at(0).ExtGroup->ExtWeight = 99;
    EXPECT_EQ(LevelFile::Write(design), kWholeFile) << "a copy shares nothing";
}

TEST(LevelFile, IsLenientWithNumbersAndUnknownKinds)
{
    // Text "12" is read as 12, 7.9 loses its fraction, and "x" or a missing number gives 0. The
    // path 5 becomes text, and type 2 is taken as a block. Of the two elements the unknown kind is
    // dropped, so one remains.
    const LevelDesign design = LevelFile::Read(R"json({"ID": "12", "width": 7.9, "height": "x", "path": 5,
        "parameters": [{"name": "unread"}], "slots": [{"position": "(1,2)", "content": [{"type": 2}]}],
        "elementGroups": [{"elements": [{"thisType": "Other"}, {"thisType": "EleInnerWeightGroup"}]}]})json");
    EXPECT_EQ(design.ID, 12);
    EXPECT_EQ(design.FieldSize(), (int2{7, 0}));
    EXPECT_EQ(design.movesCount, 0);
    EXPECT_EQ(design.path, "5");
    EXPECT_TRUE(design.parameters.empty());
    EXPECT_TRUE(design.slots.at(0).Block());
    EXPECT_EQ(design.elementGroups.at(0).elements.size(), 1u);
}

TEST(LevelFile, RefusesWhatIsMalformed)
{
    // Each pair is replaced throughout the text, then the whole is read. The damage covers a lost
    // opening brace, a kind in the wrong case, a coordinate without brackets or left empty, a null
    // colour, a renamed key and a nested list.
    const std::pair<const char*, const char*> damage[] = {
        {"{\"ID\"", "\"ID\""},  {"\"Block\"", "\"block\""}, {"(2, -1)", "2,-1"},  {"\"Purple\"", "null"},
        {"\"(3, 4)\"", "\"\""}, {"\"keys\"", "\"locks\""},  {"[1,3]", "[1,[3]]"},
    };
    for (const auto& [sound, broken] : damage)
        EXPECT_THROW(LevelFile::Read(ReplaceAll(kWholeFile, sound, broken)), FormatError) << broken;
    EXPECT_THROW(LevelFile::Read("[]"), FormatError);
}

// Base classes are constructed in the order written, so the folder is ready before the test part
// exists and outlasts it.
class DesignTree : protected FreshDataFolder, public testing::Test {};

TEST_F(DesignTree, ListsDesignsAmongWorldLevelsAndEmptyFiles)
{
    EXPECT_TRUE(WorldLoader::getAllLevelFileInfo().empty());
    LevelEditorAssistant::SaveAllLevelDesignData({LevelFile::Read(kWholeFile), LevelEditorAssistant::NewLevelDesign()});
    ASSERT_EQ(WorldLoader::CreateWorld(), 1);
    WorldLoader::CreateLevel(1, 2, R"({"ID": 40})");
    // World 1 holds one level, numbered 2. A number taken from the count would be 1 + 1 and hit
    // that level, so the new one has to become 3.
    WorldLoader::CreateLevel(1);

    EXPECT_EQ(WorldLoader::GetWorldLevel(1, 2), R"({"ID": 40})") << "a new level must not take the place of one";
    EXPECT_EQ(WorldLoader::GetWorldLevel(1, 3), "");
    EXPECT_EQ(WorldLoader::getAllLevelFileInfo().size(), 2u);
    // Files are looked up by the ID inside the design: 7 is the one from kWholeFile, with its 12
    // moves.
    EXPECT_EQ(WorldLoader::fromLevelFile(WorldLoader::allLevelFileInfos.at(7)).movesCount, 12);
    // The two saved designs and the level with ID 40 make three. The empty level 3 holds no design
    // to add.
    EXPECT_EQ(WorldLoader::getAllLevelDesigns().size(), 3u);
    EXPECT_EQ(WorldLoader::GetAllLevelDataJson().size(), 1u);
    // ID 0 belongs to the new design, which has 81 cells. No design here has ID 1, so that lookup
    // comes back empty.
    EXPECT_EQ(LevelEditorAssistant::GetLevelDesignFromJson(0)->slots.size(), 81u);
    EXPECT_FALSE(LevelEditorAssistant::GetLevelDesignFromJson(1));
}

} // namespace
} // namespace lorimel
