/*
 * Rewrites the rows of the first level's guide and checks what the guide then allows and draws on
 * a board of four by four cells. The edits go straight into the loaded table, so they have to be
 * made before Show(), which starts the guide and lets it settle. Afterwards the tests ask
 * GuideManager what may be touched, or find the masks, veils, marks and arrows in the scene by the
 * names of their groups. A step can leave no mask group at all, which the helpers report as
 * nothing drawn.
 */
#include "debug/DebugConfig.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/systems/BackEventManager.h"
#include "gamedata/constants/CacheUtil.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "home/tasks/matchguide/GuideView.h"
#include "match/board/scene/GameCamera.h"
#include "support/BoardTest.h"

namespace lorimel {
namespace {

constexpr int kLevel = 1;
constexpr int kGlove = 3001;

/// The steps of the first level's guide, rewritten by each test.
class MatchGuide : public BoardTest {
protected:
    static GuideManager& Guides() { return GuideManager::Instance(); }

    // Gives write access to a row of the loaded table. A missing step makes at() throw, so a wrong
    // number cannot pass unnoticed.
    static TableMGuide& Step(int step)
    {
        return const_cast<TableMGuide&>(
            *Guides().GuideList().at(GuideManager::StepName(GuideType::InGame, kLevel, step)));
    }

    void AfterBoot() override
    {
        Start("R R G G; B B Y Y; R R G G; B B Y Y");
        DebugConfig::Instance().hideGuide = false;
        // Cells are written as column and row, with a bar between them: this lists the cells 0,0
        // and 2,1.
        Step(0).guideClickPos = "0,0|2,1";
    }

    void Show()
    {
        Guides().ShowGuide(GuideType::InGame, kLevel);
        RunSeconds(0.3f);
    }

    // Each hole is a SpriteMask and each veil a SpriteRenderer in the same group, which is how
    // these two helpers tell them apart.
    static std::vector<Vec3> Holes()
    {
        std::vector<Vec3> holes;
        if (const auto group = Scene::Find("guide_mask_group")) {
            for (const auto& hole : group->GetComponentsInChildren<SpriteMask>())
                holes.push_back(hole->Owner().Position());
        }
        return holes;
    }

    static std::size_t Veils()
    {
        const auto group = Scene::Find("guide_mask_group");
        return group ? group->GetComponentsInChildren<SpriteRenderer>().size() : 0;
    }

    /// Width and height in the world.
    static Vec2 WorldSize(const SceneObject& object)
    {
        // Corners 0 and 2 lie diagonally opposite, so their difference holds both the width and
        // the height.
        const auto corners = RectTransform::Of(const_cast<SceneObject&>(object)).WorldCorners();
        return Vec2{corners[2] - corners[0]};
    }
};

TEST_F(MatchGuide, AStepAllowsOnlyWhatItListsAndHasteSkipsNone)
{
    Step(0).guideBoosterID = kGlove;
    Step(0).occupiedPos = "3,3";
    Show();
    // The same question is asked about a cell, a booster and nothing in particular. What the step
    // lists is allowed, its neighbours are not, and the general question gets a no while the guide
    // runs.
    EXPECT_TRUE(Guides().CanInteractive(int2{2, 1}));
    EXPECT_FALSE(Guides().CanInteractive(int2{1, 1}));
    EXPECT_TRUE(Guides().CanInteractive(kGlove));
    EXPECT_FALSE(Guides().CanInteractive(kGlove + 1));
    EXPECT_FALSE(Guides().CanInteractive());
    EXPECT_TRUE(Guides().isBeenOccupied({3, 3}));
    // Going back must not get the player past the step, so the guide is still at step 0.
    Guides().Back();
    EXPECT_TRUE(Guides().IsAt(kLevel, 0));

    for (const int step : {1, 2, 3}) {
        EXPECT_TRUE(BackEventManager::Instance().ForbidenExit);
        // The second call comes while the first is still changing the step, and must not count.
        // Each round therefore moves on by one.
        Guides().NextGuide();
        Guides().NextGuide();
        RunSeconds(0.3f);
        EXPECT_EQ(Guides().GuideStep(), step);
    }
    // The last round has gone past the final step: the number still reads 3, but the guide is over
    // and leaving is allowed again.
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_FALSE(BackEventManager::Instance().ForbidenExit);
    EXPECT_FALSE(Scene::Find("guide_mask_group"));
    // What is stored is the level after the finished one, so 2 for level 1.
    EXPECT_EQ(CacheUtil::GetInt("GuideFinishLevel"), kLevel + 1);
}

TEST_F(MatchGuide, AOnceOnlyGuideRunsOnceAndNoStepOutlivesItsScene)
{
    Step(0).onlyOnce = true;
    Show();
    ASSERT_TRUE(Guides().View());

    // The next step is still on its way when the guide's interface is cleared. It must not turn up
    // 0.3 seconds later.
    Guides().NextGuide();
    Guides().ClearGuideUI();
    RunSeconds(0.3f);
    EXPECT_FALSE(Guides().View());

    // The guide has had its one run, so asking for it again starts nothing.
    Show();
    EXPECT_FALSE(Guides().IsGuiding());
}

TEST_F(MatchGuide, DrawsHolesHighlightsAndArrowsWhereItsRowSays)
{
    TableMGuide& step = Step(0);
    // With a cell listed, this vector shifts the hole away from that cell: the first hole lies
    // half a unit to the right of cell 0,0, while the hand stays on the cell itself.
    step.guideMaskPos = "0.5,0,0";
    // Two more holes at fixed places in the world. The part before the & does not belong to the
    // position, so the second one lies at 3,4,0.
    step.createHoles = "1,2,0|5&3,4,0";
    // These two cells combine with the two sprite entries below into four elements. The cell 1,0,
    // for example, gets one at 1,1 and one at 1,2.
    step.elementCreate = "1,0|3,0";
    step.specialGuideElementLogic = 3;
    step.createSpriteElement = "goods_coin,0,1|goods_star,0,1";
    step.arrowPos = "0,0,0,5,2,0|10,20,0,5,3,1";
    Show();

    // The edges are gathered in the same pass as the positions, so that both lists keep the same
    // order.
    std::vector<Vec3> holes;
    std::vector<float> edges;
    for (const auto& hole : Scene::Find("guide_mask_group")->GetComponentsInChildren<SpriteMask>()) {
        holes.push_back(hole->Owner().Position());
        edges.push_back(hole->AlphaCutoff());
    }
    const Vec3 first = Cell(0, 0)->Owner().Position();
    EXPECT_EQ(holes, (std::vector<Vec3>{first + Vec3{0.5f, 0, 0}, {1, 2, 0}, {3, 4, 0}}));
    EXPECT_EQ(edges, (std::vector<float>{0.2f, 0.5f, 0.5f}));
    EXPECT_EQ(Scene::Find("guide_hand")->Position(), first);
    // Each entry draws over every cell in turn, the second a row above the first.
    std::vector<Vec3> elements;
    for (const Handle<SceneObject>& element : Scene::Find("guide_element_group")->Children())
        elements.push_back(element->Position());
    EXPECT_EQ(elements, (std::vector<Vec3>{Cell(1, 1)->Owner().Position(), Cell(3, 1)->Owner().Position(),
                                           Cell(1, 2)->Owner().Position(), Cell(3, 2)->Owner().Position()}));

    // The two arrow entries end up in different places: one is a clone under Content, turned to
    // point left, and the other is the arrow under UIContent.
    const Handle<SceneObject> copy = Guides().View()->Child("Content/ImageArrow(Clone)");
    EXPECT_NEAR(copy->Right().x, -1, 0.001f);
    EXPECT_TRUE(Guides().View()->Child("UIContent/ImageArrow")->ActiveSelf());
}

TEST_F(MatchGuide, MarksEveryCellOfAHydrantStepAndPaintsOnlyTheHydrants)
{
    TableMGuide& step = Step(0);
    // Neither cell holds a hydrant on this board. Both still get a mark in the group, but one
    // without a sprite.
    step.elementCreate = "1,0|2,0";
    step.specialGuideElementLogic = 4;
    step.createSpriteElement = "hydrant_";
    Show();

    const Handle<SceneObject> group = Scene::Find("guide_group");
    ASSERT_TRUE(group);
    // The count is asserted first, because the loop reaches for the children by index.
    ASSERT_EQ(group->ChildCount(), 2);
    for (int index = 0; index < 2; ++index) {
        const SpriteRenderer& mark = *group->Child(index)->GetComponent<SpriteRenderer>();
        EXPECT_FALSE(mark.GetSprite()) << index;
        EXPECT_EQ(mark.SortingOrder(), 1);
    }
}

TEST_F(MatchGuide, TheCanvasCoversTheBoardAndTheTextsAreSizedForNineColumns)
{
    Show();
    const SceneObject& canvas = *Guides().View()->Owner().Parent()->Parent();
    const SceneObject& screen = *canvas.Parent();
    // The length in the world of one unit of the screen's layout. The distances given in such
    // units below are converted with it.
    const float unit = WorldSize(screen).y / RectTransform::Of(const_cast<SceneObject&>(screen)).Height();
    // Four cells of 0.7 each, so the canvas should measure 2.8 both ways.
    constexpr float kBoard = 4 * 0.7f;
    EXPECT_NEAR(WorldSize(canvas).x, kBoard, 0.01f);
    EXPECT_NEAR(WorldSize(canvas).y, kBoard, 0.01f);
    const Vec3 middle = RectTransform::Of(const_cast<SceneObject&>(canvas)).WorldCenter();
    const Vec3 eye = GameCamera::main->fieldCamera->Owner().Position();
    EXPECT_NEAR(middle.x, eye.x, 0.01f);
    EXPECT_NEAR(middle.y, eye.y - 15 * unit, 0.01f) << "shifted 15 units down";

    // The row asks for nine columns: the content spans that much of a board, and never more than its own size.
    const Vec2 content = WorldSize(*Guides().View()->Child("Content"));
    // Nine columns of 0.7 make 6.3. If the content's own width of 680 units is less than that in
    // the world, the smaller value holds.
    EXPECT_NEAR(content.x, std::min(9 * 0.7f, 680 * unit), 0.01f);
    EXPECT_EQ(WorldSize(*Guides().View()->Child("UIContent")), WorldSize(screen)) << "the bars' side stays whole";
}

TEST_F(MatchGuide, TheVeilAndItsHoleFollowTheCellsAndVectorsOfTheRow)
{
    struct Case {
        const char* cells;
        const char* vectors;
        bool maskShow;
        std::vector<Vec3> holes;
        std::size_t veils;
    };
    const Vec3 cell = Cell(2, 1)->Owner().Position();
    // With a cell, a single vector is an offset from it. Without one, the first vector is the
    // place and the second the offset, so 1,2,0 and 0,1,0 give 1,3,0.
    const Case cases[] = {
        {"2,1", "", false, {cell}, 1},
        {"2,1", "0,1,0", false, {cell + Vec3{0, 1, 0}}, 1},
        {"2,1", "0,1,0|0,0,0|0,0,0", false, {}, 0}, // a cell and three vectors are one too many
        {"", "1,2,0|0,1,0", false, {{1, 3, 0}}, 1},
        {"", "", true, {kZero}, 1}, // a plain veil, its hole where the world begins
        {"", "", false, {}, 0},
    };
    // Show() runs again while the previous guide is still up. The exact counts prove that the old
    // veil and holes are replaced, not added to.
    for (const Case& c : cases) {
        TableMGuide& step = Step(0);
        step.guideClickPos = c.cells;
        step.guideMaskPos = c.vectors;
        step.guideMaskShow = c.maskShow;
        step.guideInUIMain = "100,100|0,0,0|5|0";
        Show();
        EXPECT_EQ(Holes(), c.holes) << c.cells << " / " << c.vectors;
        EXPECT_EQ(Veils(), c.veils) << c.cells << " / " << c.vectors;
    }

    // The last case left the cells and vectors empty, so guideMaskShow is what asks for the veil
    // here. The hole is the same in both rounds and just the shape differs.
    for (const int shape : {4, -1}) {
        Step(0).maskID = shape;
        Step(0).createHoles = "5&1,1,0";
        Step(0).guideMaskShow = true;
        Step(0).guideInUIMain = "";
        Show();
        const auto veil = Scene::Find("guide_mask_group")->GetComponentInChildren<SpriteRenderer>();
        EXPECT_EQ(veil->GetMaskInteraction(), shape > 0 ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None)
            << "holes cut the veil only when the step has a shape of its own";
    }
}

} // namespace
} // namespace lorimel
