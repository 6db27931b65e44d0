#include "debug/DebugConfig.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/systems/BackEventManager.h"
#include "gamedata/constants/CacheUtil.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "home/tasks/matchguide/GuideView.h"
#include "support/BoardTest.h"

namespace lorimel {
namespace {

constexpr int kLevel = 1;
constexpr int kGlove = 3001;

/// The steps of the first level's guide, rewritten by each test.
class MatchGuide : public BoardTest {
protected:
    static GuideManager& Guides() { return GuideManager::Instance(); }

    static TableMGuide& Step(int step)
    {
        return const_cast<TableMGuide&>(
            *Guides().GuideList().at(GuideManager::StepName(GuideType::InGame, kLevel, step)));
    }

    void AfterBoot() override
    {
        Start("R R G G; B B Y Y; R R G G; B B Y Y");
        DebugConfig::Instance().hideGuide = false;
        Step(0).guideClickPos = "0,0|2,1";
    }

    void Show()
    {
        Guides().ShowGuide(GuideType::InGame, kLevel);
        RunSeconds(0.3f);
    }
};

TEST_F(MatchGuide, AStepAllowsOnlyWhatItListsAndHasteSkipsNone)
{
    Step(0).guideBoosterID = kGlove;
    Step(0).occupiedPos = "3,3";
    Show();
    EXPECT_TRUE(Guides().CanInteractive(int2{2, 1}));
    EXPECT_FALSE(Guides().CanInteractive(int2{1, 1}));
    EXPECT_TRUE(Guides().CanInteractive(kGlove));
    EXPECT_FALSE(Guides().CanInteractive(kGlove + 1));
    EXPECT_FALSE(Guides().CanInteractive());
    EXPECT_TRUE(Guides().isBeenOccupied({3, 3}));
    Guides().Back();
    EXPECT_TRUE(Guides().IsAt(kLevel, 0));

    for (const int step : {1, 2, 3}) {
        EXPECT_TRUE(BackEventManager::Instance().ForbidenExit);
        Guides().NextGuide();
        Guides().NextGuide();
        RunSeconds(0.3f);
        EXPECT_EQ(Guides().GuideStep(), step);
    }
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_FALSE(BackEventManager::Instance().ForbidenExit);
    EXPECT_FALSE(Scene::Find("guide_mask_group"));
    EXPECT_EQ(CacheUtil::GetInt("GuideFinishLevel"), kLevel + 1);
}

TEST_F(MatchGuide, AOnceOnlyGuideRunsOnceAndNoStepOutlivesItsScene)
{
    Step(0).onlyOnce = true;
    Show();
    ASSERT_TRUE(Guides().View());

    Guides().NextGuide();
    Guides().ClearGuideUI();
    RunSeconds(0.3f);
    EXPECT_FALSE(Guides().View());

    Show();
    EXPECT_FALSE(Guides().IsGuiding());
}

TEST_F(MatchGuide, DrawsHolesHighlightsAndArrowsWhereItsRowSays)
{
    TableMGuide& step = Step(0);
    step.guideMaskPos = "0.5,0,0";
    step.createHoles = "1,2,0|5&3,4,0";
    step.elementCreate = "1,0";
    step.specialGuideElementLogic = 3;
    step.createSpriteElement = "goods_coin,0,1|goods_star,0,1";
    step.arrowPos = "0,0,0,5,2,0|10,20,0,5,3,1";
    Show();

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
    EXPECT_EQ(Scene::Find("guide_element_group")->Child(1)->Position(), Cell(1, 2)->Owner().Position());

    const Handle<SceneObject> copy = Guides().View()->Child("Content/ImageArrow(Clone)");
    EXPECT_NEAR(copy->Right().x, -1, 0.001f);
    EXPECT_TRUE(Guides().View()->Child("UIContent/ImageArrow")->ActiveSelf());
}

} // namespace
} // namespace lorimel
