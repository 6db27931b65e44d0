/*
 * Covers the tools that search, copy, tag and watch scene objects, and those that handle files and
 * draw sprites at run time. The scene tests build small trees in an empty world and run frames
 * where a result depends on them, as after a Destroy. The file test works inside a temporary
 * folder, and the sprite test draws shapes from table rows and samples single pixels.
 */
#include "engine/WorldTest.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetUtil.h"
#include "framework/assets/ResObject.h"
#include "framework/assets/SceneObjectFactory.h"
#include "framework/components/DistanceWatcher.h"
#include "framework/components/ObjectTag.h"
#include "framework/render/CreateSpriteRuntime.h"
#include "framework/scene/SceneObjectVisitor.h"
#include "framework/systems/GameplayInfoManager.h"
#include "gamedata/tables/GuideTables.h"
#include "support/TemporaryFolder.h"

namespace lorimel {

namespace {

using SceneTools = WorldTest;

TEST_F(SceneTools, SearchesGoDeepBeforeTheyGoOn)
{
    const auto root = SceneObject::Create("X");
    const auto deep = SceneObject::Create("X", SceneObject::Create("Branch", root));
    const auto inner = SceneObject::Create("X", deep);
    const auto sibling = SceneObject::Create("X", root);
    // Switching it off must not hide it or its child from the search.
    deep->SetActive(false);

    SceneObjectVisitor::Objects all;
    SceneObjectVisitor::FindChildren(root, "X", all);
    // The root has the same name but is not its own child, so it is left out. deep and inner come
    // before sibling because Branch is searched to its end first.
    EXPECT_EQ(all, (SceneObjectVisitor::Objects{deep, inner, sibling}));
    EXPECT_EQ(SceneObjectVisitor::FindChild(root, "X"), deep);

    GameplayInfoManager infos;
    infos.Register(deep.Id(), {7});
    // The number limits how many objects are looked at on the way up. With 1 only inner itself is
    // asked, and with 2 its parent deep too, which holds the entry.
    EXPECT_FALSE(infos.QueryByTransform(inner, 1));
    EXPECT_EQ(infos.QueryByTransform(inner, 2)->id, 7);
}

TEST_F(SceneTools, ACloneStaysWhereItsOriginalIs)
{
    const auto original = SceneObject::Create("Item", SceneObject::Create("List"));
    const auto elsewhere = SceneObject::Create("Elsewhere");
    original->Parent()->SetPosition({1, 2, 3});
    elsewhere->SetPosition({5, 0, 0});

    EXPECT_EQ(SceneObjectFactory::Clone(original)->Parent(), original->Parent());
    // The new parent stands at 5, 0, 0, yet the clone keeps its place in the world and is not
    // moved along by it.
    EXPECT_EQ(SceneObjectFactory::Clone(original, elsewhere)->Position(), Vec3(1, 2, 3));
}

TEST_F(SceneTools, EachHoldOnATemplateOwnsItsInstance)
{
    const auto data = std::make_shared<AssetData>(AssetData{"lamp", SceneObject::CreateTemplate("Lamp")});
    ResObject first;
    ResObject second;
    first.Load(data);
    // Loading the same data again must not count as another hold, since one Dispose has to release
    // it fully.
    first.Load(data);
    second.Load(data);
    const auto firstLamp = std::get<Handle<SceneObject>>(first.GetInstance());
    const auto secondLamp = std::get<Handle<SceneObject>>(second.GetInstance());

    first.Dispose();
    first.Dispose();
    RunFrames();
    EXPECT_TRUE(!firstLamp && secondLamp);
    // The repeated Dispose takes nothing from the hold of `second`, so the count is 1. The time of
    // last use stays at 0 as long as somebody holds the data.
    EXPECT_EQ(std::pair(data->refCount, data->lastUsingTime), std::pair(1, 0.0));

    second.Dispose();
    // Only the release of the last hold stamps the time.
    EXPECT_EQ(std::pair(data->refCount, data->lastUsingTime), std::pair(0, Time::Now()));
}

TEST_F(SceneTools, ATagIsLeftOnDestructionWhateverItHasBecome)
{
    const auto tagged = SceneObject::Create("Tagged")->AddComponent<ObjectTag>();
    // The component stays listed under the tag it had when it was added, so its destruction has to
    // clear that entry and not look for one under the new tag.
    tagged->tag = "other";
    EXPECT_EQ(ObjectTag::GetRandom<ObjectTag>(""), tagged);
    Destroy(tagged->OwnerHandle());
    RunFrames();
    EXPECT_TRUE(ObjectTag::Get("").empty());
}

TEST_F(SceneTools, AWatcherSwitchesOffWhenItsReferenceIsNear)
{
    const auto watcher = SceneObject::Create("Watcher")->AddComponent<DistanceWatcher>();
    watcher->reference = SceneObject::Create("Reference");
    // The far distance comes first, because the watcher switches its own object off at 1.4 and
    // would not be running to see a later change.
    for (const float distance : {1.5f, 1.4f}) {
        watcher->reference->SetPosition({distance, 0, 0});
        RunFrames();
        EXPECT_EQ(watcher->Owner().ActiveSelf(), distance == 1.5f);
    }
}

TEST(AssetUtil, CopiesAppendsAndReadsMarkedTexts)
{
    const TemporaryFolder folder;
    const auto from = folder.Path() / "from";
    const auto to = folder.Path() / "to";
    // Starts with the three-byte UTF-8 mark, which reading has to drop. The second append goes
    // straight on behind "one".
    AssetUtil::AppendTextToPersistent(from / "a.txt", "\xEF\xBB\xBFone");
    AssetUtil::AppendTextToPersistent(from / "a.txt", " two");
    // The length is given because the text ends in a zero byte, which would be lost if the literal
    // were read as a C string.
    AssetUtil::SaveBytesToPersistent(from / "wide.txt", {"\xFF\xFE\xE9\0", 4});
    AssetUtil::SaveTextToPersistent(from / "sub/c.lab", "");

    ASSERT_TRUE(AssetUtil::CopyFiles(from, to));
    EXPECT_EQ(AssetUtil::ReadTextFromLocal(to / "a.txt"), "one two");
    EXPECT_EQ(AssetUtil::ReadTextFromLocal(to / "wide.txt"), "é");
    // The folder is made but the .lab file in it is not copied, so asking for its MD5 below gives
    // an empty text and no error.
    EXPECT_TRUE(std::filesystem::is_empty(to / "sub"));
    EXPECT_EQ(AssetUtil::GetMD5FromFile(to / "sub/c.lab"), "");
    EXPECT_FALSE(AssetUtil::CopyFiles(folder.Path() / "missing", to));
}

TEST(CreateSpriteRuntime, RoundsOuterCornersAndFillsInnerOnes)
{
    struct Case {
        int type;
        const char* grid;
        int cells;
        // Dark and clear speak of alpha, 1 and 0, not of colour.
        std::vector<glm::ivec2> dark;
        std::vector<glm::ivec2> clear;
    };
    const Case kCases[] = {
        {1, "1", 1, {{10, 0}, {1, 9}, {9, 1}, {50, 50}, {89, 99}}, {{0, 0}, {9, 0}, {0, 9}, {10, 99}, {90, 99}}},
        {1, "1,1|1,0", 2, {{50, 50}, {49, 0}, {0, 49}}, {{60, 60}, {49, 99}, {99, 49}, {99, 0}, {0, 0}}},
        {2, "1|1", 60, {{30, 2}, {0, 30}, {30, 89}}, {{5, 5}, {54, 5}, {0, 89}, {70, 50}}},
    };
    for (const Case& c : kCases) {
        TableMShapeDefine row;
        row.type = c.type;
        row.shapeData = c.grid;
        row.shapeWidth = row.shapeHeight = c.cells;
        row.textureWidth = row.textureHeight = 100;
        row.radius = 10;
        CreateImageData data = CreateSpriteRuntime::ParseConfigToCreateImageData(row);
        // Makes the filled part fully opaque, so that the samples can be compared with exactly 1.
        data.ColorPartAlpha = 1;

        const AssetRef<Texture> texture = CreateSpriteRuntime::CreateSprite(data)->GetTexture();
        for (const glm::ivec2& at : c.dark)
            EXPECT_EQ(texture->GetPixel(at.x, at.y).a, 1) << c.grid << " at " << at.x << "," << at.y;
        for (const glm::ivec2& at : c.clear)
            EXPECT_EQ(texture->GetPixel(at.x, at.y).a, 0) << c.grid << " at " << at.x << "," << at.y;

        // The data now has fewer rows than its size calls for, and drawing must throw instead of
        // reading past the end.
        data.RowList.pop_back();
        EXPECT_THROW(CreateSpriteRuntime::CreateSprite(data), std::out_of_range);
    }
}

} // namespace

} // namespace lorimel
