/*
 * Checks that effects are found by name, end when they should and hold the board back while they
 * fly. The tests start a small board first, then show or emit effects directly and let time run.
 * Strikes share the static gravityLockers with the pieces: each one that plays adds an entry, and
 * the board is free again when none is left.
 */
#include "engine/object/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/GeneralTables.h"
#include "match/board/scene/Content.h"
#include "match/pieces/effects/CollectionEffect.h"
#include "match/pieces/effects/EffectManager.h"
#include "match/pieces/strikes/RocketEffect.h"
#include "support/BoardTest.h"

namespace lorimel {
namespace {

using PieceEffects = BoardTest;

TEST_F(PieceEffects, AreFoundByTheirLastNameAndEndOnTime)
{
    Start("R R");
    const EffectManager& effects = EffectManager::Instance();
    EXPECT_FALSE(effects.ShowFightOnceEffect("Nowhere/Nothing-FX", 1));

    int calls = 0;
    // The callback may still use the effect: it runs before the effect is destroyed.
    const auto count = [&](const Handle<SceneObject>& effect) {
        EXPECT_FALSE(effect->IsDoomed());
        ++calls;
    };
    // Only the last part of the path is looked up. The two timed effects call back between 0.4 and
    // 0.6 seconds, and of these only the first is destroyed, as it passes true; a time of 0 sets
    // no end.
    const Handle<SceneObject> brief = effects.ShowFightOnceEffect("Nowhere/SimpleChipPop-FX", 0.5f, true, count);
    const Handle<SceneObject> kept = effects.ShowFightOnceEffect("SimpleChipPop-FX", 0.5f, false, count);
    const Handle<SceneObject> untimed = effects.ShowFightOnceEffect("SimpleChipPop-FX", 0, true, count);
    EXPECT_EQ(brief->Require("lizi")->Layer(), Layers::Id("FightEffect"));

    RunSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(kept && untimed);
}

TEST_F(PieceEffects, EveryRowNamesATemplateOrOneForEachColour)
{
    Start("R R");
    for (const TableEffectAndSound& row : CachedTable<TableEffectAndSound>::Rows()) {
        const auto exists = [&](const char* suffix) {
            return static_cast<bool>(EffectManager::Instance().GetFightEffect(row.effectName + suffix));
        };
        // Orange and brown are alternatives: a row that names one effect for each colour needs
        // these five and either of the two.
        const std::array kShared{"red", "green", "blue", "yellow", "purple"};
        EXPECT_TRUE(row.effectName.empty() || exists("") ||
                    (std::ranges::all_of(kShared, exists) && (exists("orange") || exists("brown"))))
            << "row " << row.id;
    }
}

TEST_F(PieceEffects, AStrikeHoldsTheLevelUntilItHasReachedItsTarget)
{
    Start("R R");
    const Vec3 destination{-4, 3, 0};
    const auto rocket = SceneObject::Create("Rocket")->AddComponent<RocketEffect>();
    rocket->speed = 8;
    rocket->offsetDistace = 2;
    ILiveContent::Add(rocket);

    std::vector<Handle<StrikeEffect>> strikes{rocket};
    for (const char* name : {"CollectionEffect", "CommonCollectionEffect", "CanTowerCollectionEffect", "NodeStrike"})
        strikes.push_back(Content::Emit<StrikeEffect>(name, ContentType::CollectionEffect));

    int arrivals = 0;
    for (const Handle<StrikeEffect>& strike : strikes) {
        strike->SetTarget(destination);
        // The handle is copied into the callback, which runs after this pass of the loop is over.
        strike->onReach.Add([&, strike] {
            ++arrivals;
            EXPECT_LT(glm::distance(strike->Owner().Position(), destination), 0.01f) << strike->Owner().Name();
        });
        // The second call must add neither a locker nor an arrival, so that five strikes give five
        // of each.
        strike->Play();
        strike->Play();
    }
    EXPECT_EQ(ISlotContent::gravityLockers.size(), strikes.size());
    ASSERT_TRUE(RunUntil([] { return ISlotContent::gravityLockers.empty(); }, 3));
    EXPECT_EQ(arrivals, std::ssize(strikes));

    RunSeconds(1.5f);
    EXPECT_FALSE(ILiveContent::Contains<IEffect>());
}

TEST_F(PieceEffects, AFlyingIconShowsThePlainChipAndNotItsHint)
{
    // Five chips in one group wear a hint in place of their plain icon, and the flight must not
    // copy it.
    Start("G G G G G");
    const auto flight = Content::Emit<CollectionEffect>("CollectionEffect", ContentType::CollectionEffect);
    flight->SetItem(Cell(0, 0)->Chip(), ItemColor::Unknown);
    EXPECT_EQ(flight->Owner().Require<SpriteRenderer>("Icon")->GetSprite()->Name(), "chip_green");
}

} // namespace
} // namespace lorimel
