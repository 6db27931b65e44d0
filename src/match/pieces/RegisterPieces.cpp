/*
 * Registers the piece classes by family, then hands over to `RegisterObstacles` for the obstacles,
 * and last declares the tags that stand for ingredients in the slot tag renderer. A new class in
 * one of these families has to join a list here before templates can know it.
 */
#include "match/pieces/RegisterPieces.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/graphics/Label.h"
#include "match/board/editor/SlotTagRendererAttribute.h"
#include "match/pieces/bombs/CrossBomb.h"
#include "match/pieces/bombs/GrayBomb.h"
#include "match/pieces/bombs/HorVCrossGrayBomb.h"
#include "match/pieces/bombs/NodeGrayBomb.h"
#include "match/pieces/bombs/SimpleBomb.h"
#include "match/pieces/chips/BalloonChip.h"
#include "match/pieces/chips/BigIngredientChip.h"
#include "match/pieces/chips/ColorBalloon.h"
#include "match/pieces/chips/IngredientHolder.h"
#include "match/pieces/chips/RainbowHorseChip.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/chips/StoneChip.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/color/SpriteHelper.h"
#include "match/pieces/effects/CollectionEffectCanTower.h"
#include "match/pieces/effects/EffectContet.h"
#include "match/pieces/effects/LineExplosionEffect.h"
#include "match/pieces/effects/MixAnimationEffect.h"
#include "match/pieces/effects/ScoreEffect.h"
#include "match/pieces/mixes/BigExplosionMix.h"
#include "match/pieces/mixes/CrossExplosionMix.h"
#include "match/pieces/mixes/FullScreenExplosionMix.h"
#include "match/pieces/mixes/IMixableChipMix.h"
#include "match/pieces/obstacles/RegisterObstacles.h"
#include "match/pieces/strikes/RocketEffect.h"

namespace lorimel {

void RegisterPieces()
{
    RegisterClasses<SetSpriteColor, SpriteHelper>();
    RegisterClasses<EffectContet, ParticleEffect, AnimationEffect, LineExplosionEffect, ScoreEffect,
                    MixAnimationEffect>();
    RegisterClasses<NodeEffect, RocketEffect, CollectionEffect, CollectionEffectNormal, CommonCollectionEffect,
                    CollectionEffectCanTower, CollectionEffectTrigger>();
    RegisterClasses<SimpleChip, StoneChip, RainbowHorseChip, IngredientChip, BigIngredientChip, IngredientHolder,
                    BalloonChip, ColorBalloon>();
    // Bombs that serve both as pieces and as bases, such as `CrossGrayBomb` and `NodeBomb`, are
    // listed beside the classes built on them. Their common base `BombChip` is not in the list.
    RegisterClasses<CrossGrayBomb, HorVCrossGrayBomb, CrossBomb, GrayBomb, SimpleBomb, NodeBomb, ColoredNodeBomb,
                    NodeGrayBomb>();
    RegisterClasses<IMixableChipMix, CrossExplosionMix, BigExplosionMix, FullScreenExplosionMix>();
    RegisterObstacles();

    // All three declarations use the letter I, so colour and condition have to tell them apart.
    // The first and third pass a function of their own class that decides whether the tag shows;
    // the second passes none. Yellow marks the holder, cyan the ingredients themselves.
    SlotTagRendererAttribute::Declare({'I', ConsoleColor::Cyan, &IngredientChip::IsTagVisible});
    SlotTagRendererAttribute::Declare({'I', ConsoleColor::Cyan}); // The big ingredient's.
    SlotTagRendererAttribute::Declare({'I', ConsoleColor::Yellow, &IngredientHolder::IsTagVisible});
}

} // namespace lorimel
