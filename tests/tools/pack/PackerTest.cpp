/*
 * Packs small trees of content written on the spot and checks the result from both ends. Some
 * tests install the packed bundles and load sprites, templates, tables and scenes through the
 * game's own resource classes; others look at the set of problems that Pack returns. Run writes
 * the files and packs them, Install also points the game at the output, and Manifest reads the
 * version file that a pack leaves behind. Output and cache outlive a single Run within a test,
 * which the test of versions relies on.
 */
#include "pack/Packer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/online/bundles/VersionManager.h"
#include "support/ContentTest.h"

namespace lorimel::pack {
namespace {

using Files = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// It has no id, so the sprite is named after its file.
constexpr const char* kDot = R"(<svg width="4" height="4"><rect width="4" height="4" fill="#00FF00"/></svg>)";

// FreshDataFolder is the first base, so the folder is there before the world is set up and goes
// after it is torn down.
class PackerTest : protected FreshDataFolder, public WorldTest {
protected:
    PackerTest() { RegisterModules(); }
    ~PackerTest() override { Application::SetPackagedFolder(gamePackage_); }

    /// With `code`, checks the content against those files of the game's code too.
    std::set<std::string> Run(const Files& files, bool check = false, const Files& code = {})
    {
        // The sources are cleared, so that files of an earlier Run in the same test do not linger.
        // The output and the cache are left as they were.
        std::filesystem::remove_all(dataFolder / "content");
        std::filesystem::remove_all(dataFolder / "src");
        for (const auto& [name, text] : files)
            dataFolder.Write("content/" + name, text);
        for (const auto& [name, text] : code)
            dataFolder.Write("src/" + name, text);
        // An empty path for the code stands for no code to check against.
        return Pack({dataFolder / "content", dataFolder / "out", dataFolder / "cache", check,
                     code.empty() ? std::filesystem::path{} : dataFolder / "src"});
    }

    /// Packs the files and gives them to the game.
    ResourcesManager& Install(const Files& files)
    {
        // Content meant to be installed must pack without a single problem.
        EXPECT_THAT(Run(files), IsEmpty());
        // The folder has to be set before the bundles are linked, or the links would be made for
        // the package that was there before.
        Application::SetPackagedFolder(dataFolder / "out");
        LinkPackagedBundles();
        return ResourcesManager::Instance();
    }

    // Needs an earlier Run, since it reads the file without checking that it is there. Text that
    // does not parse throws.
    VersionInfo Manifest()
    {
        return VersionInfo::FromText(*ReadFile(dataFolder / "out/android/Version.1.txt")).value();
    }

    // Counts from the corner of the sprite's rectangle on its page, with y going up. Coordinates
    // outside the rectangle are allowed and read the page around the sprite.
    static Color32 PixelOf(const Sprite& sprite, int x, int y)
    {
        return sprite.GetTexture()->GetPixel(static_cast<int>(sprite.TextureRect().x) + x,
                                             static_cast<int>(sprite.TextureRect().y) + y);
    }

private:
    // Taken when the fixture is made, before a test can change it, and put back by the destructor.
    std::filesystem::path gamePackage_ = Application::PackagedFolder();
};

TEST_F(PackerTest, ExpandsIncludesStylesOverridesAndRepeats)
{
    // Shop includes Row with a count of 3, and gap keeps its default of 10. The repeat makes Cell1
    // to Cell3, where n counts from one and i from zero. The condition of Odd comes to 3 - 3 = 0,
    // so that child is left out.
    const Handle<SceneObject> window =
        Install({
                    {"templates/.folder.json", R"({"path": "UI/Windows"})"},
                    {"templates/kit/look.styles.json", R"({"Big": {"scale": 2, "active": false}})"},
                    {"templates/kit/Row.json", R"({"params": {"count": null, "gap": 10}, "name": "Row", "children": [
            {"repeat": "$count", "name": "Cell${n}", "position": ["= ($i - 1) * $gap", 0], "children": [{"name": "Dot"}]},
            {"if": "= $count - 3", "name": "Odd"}]})"},
                    {"templates/shop/Shop.json", R"({"include": "Row", "with": {"count": 3}, // a comment
            "override": {"Cell1": {"name": "First", "style": "Big", "active": true}, "Cell1/Dot": {"name": "Spot"},
                         "Cell2": null},
            "children": [{"name": "Extra"}]})"},
                })
            .LoadResource<SceneObject>("UI/Windows/Shop");

    ASSERT_TRUE(window);
    EXPECT_EQ(window->Name(), "Shop");
    std::vector<std::string> names;
    for (const SceneObject* child : window->ChildView())
        names.push_back(child->Name());
    // The null override removed Cell2, and Shop's own child follows the included ones.
    EXPECT_THAT(names, ElementsAre("First", "Cell3", "Extra"));
    // Overrides find children by their names in Row: "Cell1/Dot" still applied although Cell1
    // itself was renamed.
    EXPECT_TRUE(window->Find("First/Spot"));
    // The style says inactive, but the override's own field wins over its style, while the scale
    // of 2 below still comes from the style.
    EXPECT_TRUE(window->Find("First")->ActiveSelf());
    EXPECT_EQ(window->Find("First")->LocalScale().x, 2);
    // The first cell has i = 0, so its position is (0 - 1) * 10.
    EXPECT_EQ(window->Find("First")->LocalPosition().x, -10);
    // Row went into Shop by inclusion and is not to be had under the path that Shop is given.
    EXPECT_FALSE(ResourcesManager::Instance().LoadResource<SceneObject>("UI/Windows/Row"));
}

TEST_F(PackerTest, DrawsVariantsUprightOntoOnePageWithoutDarkFringes)
{
    // One drawing becomes a sprite for each variant, with the variant's attributes put in place of
    // ${name} and ${main}. The variants and the shape it uses come from another file, whose
    // ${main} is filled in as well.
    ResourcesManager& resources = Install({
        {"art/shared.defs.svg", R"(<svg><variants id="colours"><variant name="red" main="#FF0000"/>
            <variant name="blue" main="#0000FF"/></variants><rect id="top" width="8" height="2" fill="${main}"/></svg>)"},
        {"art/chips/.folder.json", R"({"path": "Match/Chips"})"},
        {"art/chips/chips.svg", R"(<svg><svg id="chip_${name}" x="50" width="8" height="6" data-variants="colours"
            data-border="1 2" data-pivot="0 1"><use href="#top"/></svg></svg>)"},
    });
    // The two ways to ask for a sprite, by folder and name or by whole path, are both used.
    const AssetRef<Sprite> red = resources.GetSprite("Match/Chips", "chip_red");
    const AssetRef<Sprite> blue = resources.LoadResource<Sprite>("Match/Chips/chip_blue");

    EXPECT_EQ(red->GetTexture(), blue->GetTexture());
    EXPECT_FLOAT_EQ(red->NativeSize().x, 8);
    // Borders are counted in pixels, two to a unit of the drawing, so 1 and 2 become 2 and 4. The
    // native size stays in the drawing's units and the pivot is a fraction, so neither is doubled.
    EXPECT_EQ(red->Border(), (SpriteBorder{2, 4, 2, 4}));
    EXPECT_EQ(red->Pivot(), Vec2(0, 1));
    // The drawing of 8 by 6 units is 16 by 12 pixels, so row 11 is the top one. The bar, 2 units
    // high, fills rows 8 to 11; finding it there shows that the picture is not upside down.
    EXPECT_EQ(PixelOf(*red, 0, 11), Color32(255, 0, 0));
    EXPECT_EQ(PixelOf(*blue, 0, 11), Color32(0, 0, 255));
    EXPECT_EQ(PixelOf(*red, -1, 12), Color32(255, 0, 0)) << "the edge is repeated outwards";
    // Row 7 is the first below the bar. Were its clear pixels black, filtering would blend black
    // into the bar's edge.
    EXPECT_EQ(PixelOf(*red, 4, 7), Color32(255, 0, 0, 0)) << "clear pixels take the colour beside them";
}

TEST_F(PackerTest, LaysOutDrawingsOfFewerPixelsApartUnlessTheirFolderSharesPages)
{
    // Both drawings are the same size in units, but soft is drawn at one pixel a unit and sharp at
    // the default of two.
    constexpr std::string_view kSheet = R"(<svg><svg id="sharp" width="4" height="4"><rect width="4" height="4"/></svg>
        <svg id="soft" width="4" height="4" data-scale="1"><rect width="4" height="4"/></svg></svg>)";
    // The same sheet is packed twice, and the folders differ in their path and in sharePages.
    ResourcesManager& resources = Install({
        {"art/apart/.folder.json", R"({"path": "UI/Apart"})"},
        {"art/apart/sheet.svg", std::string(kSheet)},
        {"art/shared/.folder.json", R"({"path": "UI/Shared", "sharePages": true})"},
        {"art/shared/sheet.svg", std::string(kSheet)},
    });
    const auto texture = [&](std::string_view path) { return resources.LoadResource<Sprite>(path)->GetTexture(); };

    EXPECT_NE(texture("UI/Apart/sharp"), texture("UI/Apart/soft"));
    EXPECT_EQ(texture("UI/Apart/sharp")->SpriteScale(), 2) << "so the device may keep it at half size";
    EXPECT_EQ(texture("UI/Shared/sharp"), texture("UI/Shared/soft"));
}

TEST_F(PackerTest, OutlinesLargeDrawingsThatShowLittleOfTheirRectangle)
{
    // The ring covers about a quarter of its square, the wedge half and the spire about 0.44. The
    // small ring also covers a quarter but is too small to be worth an outline, and the plate
    // fills its whole square.
    ResourcesManager& resources = Install({
        {"art/fx/.folder.json", R"({"path": "Effects/Fx"})"},
        {"art/fx/fx.svg", R"(<svg>
            <svg id="ring" width="128" height="128"><circle cx="64" cy="64" r="54" fill="none" stroke="#fff"
                stroke-width="12"/></svg>
            <svg id="wedge" x="130" width="128" height="128"><path d="M0 128H128L0 0Z" fill="#fff"/></svg>
            <svg id="small" y="130" width="80" height="80"><circle cx="40" cy="40" r="32" fill="none" stroke="#fff"
                stroke-width="8"/></svg>
            <svg id="plate" x="90" y="130" width="96" height="96"><rect width="96" height="96" fill="#fff"/></svg>
            <svg id="spire" x="260" width="64" height="160"><path d="M32 160 4 0H60Z" fill="#fff"/></svg>
            </svg>)"},
    });

    const struct {
        const char* name;
        /// The most of its rectangle that its outline may take, or 0 for none.
        float mostShare;
    } kCases[] = {{"ring", 0.4f}, {"wedge", 0.6f}, {"spire", 0.6f}, {"small", 0}, {"plate", 0}};
    for (const auto& [name, mostShare] : kCases) {
        SCOPED_TRACE(name);
        const AssetRef<Sprite> sprite = resources.GetSprite("Effects/Fx", name);
        const std::span<const Vec2> points = sprite->Outline();
        // Checks both ways: a shape with a bound must have an outline, and one without must have
        // none.
        ASSERT_EQ(points.empty(), mostShare == 0);
        if (points.empty())
            continue;

        // Each pixel that shows lies in exactly one triangle, and none in two. Points are taken a little off the
        // middles of pixels, through which the outline's diagonal edges may run.
        const Rect rect = sprite->TextureRect();
        const std::span<const std::uint32_t> triangles = sprite->OutlineTriangles();
        // The points are fractions of the rectangle, whose area is therefore 1, so the summed
        // areas of the triangles are the share directly. Overlapping triangles would count twice
        // here.
        float share = 0;
        for (std::size_t first = 0; first < triangles.size(); first += 3) {
            const Vec2 a = points[triangles[first]], b = points[triangles[first + 1]], c = points[triangles[first + 2]];
            share += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        EXPECT_LT(share, mostShare);

        const auto coverings = [&](Vec2 point) {
            int count = 0;
            for (std::size_t first = 0; first < triangles.size(); first += 3) {
                const Vec2 corners[] = {points[triangles[first]], points[triangles[first + 1]],
                                        points[triangles[first + 2]]};
                // One of no size covers nothing.
                bool inside = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) !=
                              (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
                for (int side = 0; side < 3; ++side) {
                    const Vec2 from = corners[side], to = corners[(side + 1) % 3];
                    // Holds when the point is to the left of the side or on it, so a triangle
                    // covers points only if its corners run counter-clockwise. One that ran the
                    // other way would leave its pixels uncovered and fail the test.
                    inside &= (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) >= 0;
                }
                count += inside;
            }
            return count;
        };
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                // A point right on an edge that two triangles share would count for both. Unequal
                // shifts in x and y also keep it off a diagonal through the middles of pixels.
                const int count = coverings({(x + 0.51f) / rect.width, (y + 0.53f) / rect.height});
                // Clear pixels may be covered or not, but a pixel that shows must be covered, or
                // the outline would cut into the drawing.
                EXPECT_LE(count, 1) << x << ", " << y;
                if (PixelOf(*sprite, x, y).a != 0)
                    EXPECT_EQ(count, 1) << x << ", " << y;
            }
        }
    }
}

TEST_F(PackerTest, LinksShortNamesAcrossBundlesAndPackagesWhatScenesNeed)
{
    // The template names the sprite by its file alone and the scene by folder and file; both must
    // lead to the same one.
    ResourcesManager& resources = Install({
        {"art/kit/dot.svg", kDot},
        {"templates/Lamp.json", R"({"SpriteRenderer": {"sprite": "dot"}})"},
        {"templates/Init.scene.json", R"({"children": [{"name": "Logo", "SpriteRenderer": {"sprite": "kit/dot"}}]})"},
    });
    const auto spriteOf = [](const Handle<SceneObject>& object) {
        return object->GetComponent<SpriteRenderer>()->GetSprite();
    };

    Scene::Load("Init");
    RunFrames();
    // Asked before Lamp is loaded, because Lamp's bundle depends on this one. The scene has
    // already run with its logo by now.
    EXPECT_FALSE(resources.AssetBundleCache().CheckAssetBundleExists("art/kit.ab"));
    EXPECT_EQ(spriteOf(resources.LoadResource<SceneObject>("templates/Lamp")), spriteOf(Scene::Find("Logo")));
    // No source file states this dependency; it follows from the sprites that the templates name.
    EXPECT_THAT(Manifest().FindBundle("UI", "templates.ab")->DependenciesBundleNames, ElementsAre("art/kit.ab"));
    // What a download of it must come to.
    EXPECT_EQ(Manifest().FindBundle("UI", "templates.ab")->Size,
              static_cast<std::int64_t>(std::filesystem::file_size(dataFolder / "out/android/templates.ab")));
}

TEST_F(PackerTest, JoinsTheFilesOfATable)
{
    // The three files show three ways to write rows: as objects, as columns with rows and
    // defaults, and as plain pairs of key and text.
    ResourcesManager& resources = Install({
        {"tables/global_config_number/a.json", R"([{"id": 2, "key": "x"}])"},
        {"tables/global_config_number/b.json",
         R"({"defaults": {"value": 5}, "columns": ["id", "key"], "rows": [[1, "y"]]})"},
        {"tables/global_localization/shop.json", R"({"UI_SHOP": "Shop"})"},
    });

    // Rows follow the order of the files, not of their ids. The defaults of b.json reach its own
    // row, and the row from a.json gets no value.
    EXPECT_EQ(resources.LoadResource<TextAsset>("Configs/global_config_number")->Text(),
              R"([{"id":2,"key":"x"},{"value":5,"id":1,"key":"y"}])");
    EXPECT_EQ(Resources::Load<TextAsset>("Export/Configs/global_localization")->Text(),
              R"([{"key":"UI_SHOP","en":"Shop"}])");
}

TEST_F(PackerTest, FindsLevelsThatShareABoard)
{
    // Levels 1 and 3 differ in their goal, their moves and the two R in the first row, and still
    // count as one board. Level 2 has a - in the middle of its second row, which sets it apart.
    const std::set<std::string> problems = Run(
        {
            {"levels/legend/chips.legend.json",
             R"({"pieces": {".": {"piece": "Chip", "element": 1, "colorGoal": "Goal"}}, "shorthands": {"R": ".R"}})"},
            {"levels/1.level", "goal R 2; refill none; . . .; . . ."},
            {"levels/2.level", "goal R 2; refill none; . . .; . - ."},
            {"levels/3.level", "goal R 9; refill none; moves 5; R R .; . . ."},
        },
        true);

    // A pair is reported once, not once for each of its levels, and the report names both.
    EXPECT_THAT(problems, testing::Contains(HasSubstr("same board")).Times(1));
    EXPECT_THAT(problems, testing::Contains(testing::AllOf(HasSubstr("3.level"), HasSubstr("1.level"))));
}

TEST_F(PackerTest, GivesTheSameContentTheSameVersionEvenFromADamagedCache)
{
    const Files files{{"art/a/dot.svg", kDot}, {"notes/a.txt", "one"}};
    Run(files);
    const std::string first = Manifest().ToText();

    // The dot is unchanged and the same text moves from notes to other, so the set of bundles
    // differs and the version must too.
    Run({{"art/a/dot.svg", kDot}, {"other/a.txt", "one"}});
    EXPECT_NE(Manifest().Version, VersionInfo::FromText(first)->Version);
    // Run does not clear the output, so it is the packer that must have removed the bundle no
    // longer made.
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "out/android/notes.ab"));

    // Cutting a byte off the end leaves each cached file in place but broken, so its mere presence
    // must not be enough for it to be used.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder / "cache")) {
        if (entry.is_regular_file())
            std::filesystem::resize_file(entry, entry.file_size() - 1);
    }
    Run(files);
    // The whole manifest is compared, so sizes and dependencies must come out the same as well as
    // the version.
    EXPECT_EQ(Manifest().ToText(), first);
}

TEST_F(PackerTest, ReportsFileFieldAndReason)
{
    // Each case adds one faulty file to two sprites called dot in different folders. The pair
    // makes the bare name "dot" ambiguous, and the one in art/a clashes with the drawing in x.svg
    // whose id is dot. Rows of a table are counted from one, so the second object is row 2.
    const struct {
        const char* file;
        const char* text;
        const char* report;
    } cases[] = {
        {"templates/A.json", "{\n\"name\" 1}", "line 2"},
        {"templates/A.json", R"({"scale": 1, "scale": 2})", "scale: is given twice"},
        {"templates/A.json", R"({"children": [{"name": "B", "Lantern": {}}]})", "A/B: Lantern"},
        {"templates/A.json", R"({"SpriteRenderer": {"tint": 1}})", "SpriteRenderer.tint"},
        {"templates/A.json", R"({"Camera": {"clear": "Sky"}})", "Camera.clear: there is no value named \"Sky\""},
        {"templates/A.json", R"({"SpriteRenderer": {"sprite": "moon"}})", "sprite: there is no Sprite \"moon\""},
        {"templates/A.json", R"({"SpriteRenderer": {"sprite": "dot"}})", "may be art/a/dot or art/b/dot"},
        {"templates/A.json", R"({"children": [{"name": "B", "include": "A"}]})", "go round in a circle"},
        {"templates/A.json", R"({"children": [{"name": "B", "style": "Bold"}]})", "B: unknown style \"Bold\""},
        {"templates/A.json", R"({"override": {"B": {}}})", "there is no child \"B\""},
        {"templates/A.json", R"({"name": "&key.LOST"})", "there is no text &key.LOST"},
        {"templates/A.jingle.json", "{}", "no kind of asset is registered as \"jingle\""},
        {"art/a/x.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/a/x.svg", R"-(<svg width="1" height="1" fill="url(#lost)"/>)-", "x: nothing has the id #lost"},
        {"art/a/x.svg", R"(<svg id="dot" width="1" height="1"/>)", "makes this sprite too"},
        {"tables/game.json", R"([{}, {"coins": 1}])", "row 2: coins"},
        {"tables/global_item.json", R"([{"pic_res": "moon"}])", "pic_res: there is no sprite"},
        {"tables/games.json", "[{}]", "the game has no table"},
        {"tables/wheel.json", R"([{"Weights_f": 1, "Weight_p": 1, "Weights_free": 1}])", "8 cells, not 1"},
        {"tables/rewardpack.json",
         R"([{"goodsType": "1001", "goodsCount": "1,5", "randomStep": "0", "randomWeight": "1"}])",
         "randomStep: a range of counts needs a step above 0"},
    };
    for (const auto& [file, text, report] : cases) {
        // So small a tree lacks the rows and templates that the game names; those reports are not what is tested here.
        std::set<std::string> problems = Run({{"art/a/dot.svg", kDot}, {"art/b/dot.svg", kDot}, {file, text}}, true);
        std::erase_if(problems, [](const std::string& problem) {
            return problem.find("the game needs a ") != std::string::npos;
        });
        // Exactly one report may remain, so a fault that sets off further reports fails the case
        // too. The path it begins with is relative to the data folder.
        EXPECT_THAT(problems, ElementsAre(testing::AllOf(testing::StartsWith("content/" + std::string(file)),
                                                         HasSubstr(report))));
    }
}

TEST_F(PackerTest, ReportsTheTextsAndPicturesThatTheCodeNamesAndTheContentLacks)
{
    // The text TIP_1 is there for a key built from a prefix, and KEPT for keys written out in
    // full.
    const Files content{
        {"art/pictures/.folder.json", R"({"path": "UI/Pictures"})"},
        {"art/pictures/dot.svg", kDot},
        {"tables/global_localization/a.json", R"({"TIP_1": "A tip", "KEPT": "Kept"})"},
    };
    const Files code{{"ui/Toast.cpp", R"code(// "&key.IN_A_COMMENT" is no text, /* nor "&key.IN_A_BLOCK" */
ShowMessage("&key.KEPT"); ShowMessage("&key.LOST");
Localize(fmt::format("&key.TIP_{}", n)); Localize(fmt::format("&key.HINT_{}", n));
SetTitle(GetLocalKey("KEPT")); SetTitle(GetLocalKey("GONE"));
const char quote = '"'; const int many = 1'000; Say(R"x("&key.INSIDE" )x"); Say(R"x(&key.RAW)x");
Load("UI/Pictures/dot"); Load("UI/Pictures/moon"); Load("UI/Basic/TextuerRes/UILogin/logo");
Load("UI/Pictures"); Find("UI/TopGroup/BgImage"); Load("UI/Pictures/" + name);
)code"}};
    std::set<std::string> problems = Run(content, true, code);
    // So small a tree may bring reports about the content too; those about the code begin with
    // src/.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("src/"); });
    EXPECT_THAT(problems, ElementsAre("src/ui/Toast.cpp:2: there is no text &key.LOST",
                                      "src/ui/Toast.cpp:3: no text begins with &key.HINT_",
                                      "src/ui/Toast.cpp:4: there is no text &key.GONE",
                                      "src/ui/Toast.cpp:5: there is no text &key.RAW",
                                      "src/ui/Toast.cpp:6: there is no picture UI/Basic/TextuerRes/UILogin/logo",
                                      "src/ui/Toast.cpp:6: there is no picture UI/Pictures/moon"));
}

} // namespace
} // namespace lorimel::pack
