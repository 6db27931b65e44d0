/*
 * Hands the obstacle classes to the class registry in groups, and then declares the tag that marks
 * a teleport. The groups match the folders that the headers come from, one call for each folder. A
 * new obstacle needs its header among the includes as well as its name in a group, since the name
 * is used as a template argument.
 */
#include "match/pieces/obstacles/RegisterObstacles.h"

#include "engine/animation/clip/Animator.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/editor/SlotTagRendererAttribute.h"
#include "match/board/outline/SlotRenderer.h"
#include "match/pieces/obstacles/big/CanTower.h"
#include "match/pieces/obstacles/big/HomochromyBookrack.h"
#include "match/pieces/obstacles/big/RainbowSheep.h"
#include "match/pieces/obstacles/big/SodaBottle.h"
#include "match/pieces/obstacles/blocks/BalloonWall.h"
#include "match/pieces/obstacles/blocks/Honey.h"
#include "match/pieces/obstacles/blocks/Slime.h"
#include "match/pieces/obstacles/blocks/UndeadBlocker.h"
#include "match/pieces/obstacles/boxes/Box.h"
#include "match/pieces/obstacles/boxes/ColorBox.h"
#include "match/pieces/obstacles/boxes/IronBox.h"
#include "match/pieces/obstacles/covers/Bubble.h"
#include "match/pieces/obstacles/covers/Glass.h"
#include "match/pieces/obstacles/covers/Ice.h"
#include "match/pieces/obstacles/covers/IceBubble.h"
#include "match/pieces/obstacles/covers/IronCage.h"
#include "match/pieces/obstacles/covers/LockBlock.h"
#include "match/pieces/obstacles/covers/Teleport.h"
#include "match/pieces/obstacles/falling/Bulb.h"
#include "match/pieces/obstacles/falling/DiscolorElement.h"
#include "match/pieces/obstacles/falling/Egg.h"
#include "match/pieces/obstacles/falling/GlassPile.h"
#include "match/pieces/obstacles/falling/HoneyPot.h"
#include "match/pieces/obstacles/falling/Shell.h"
#include "match/pieces/obstacles/falling/Watermelon.h"
#include "match/pieces/obstacles/machines/BubbleFishTriggerChip.h"
#include "match/pieces/obstacles/machines/Hydrant.h"
#include "match/pieces/obstacles/machines/TriggerChip.h"

namespace lorimel {

void RegisterObstacles()
{
    // Sandwich has no header of its own name among the includes; its declaration comes in through
    // one of the others.
    RegisterClasses<Sandwich, Box, ColorBox, IronBox>();
    RegisterClasses<Bulb, Watermelon, Egg, Shell, GlassPile, HoneyPot, DiscolorElement>();
    RegisterClasses<Honey, Slime, UndeadBlocker, BalloonWall>();
    RegisterClasses<TriggerChip, BubbleFishTriggerChip, Hydrant>();
    // Shared bases are not listed, only the pieces built on them: RainbowSheep and CanTower stand
    // here, but not their base BigBlock. The move-end reactions of RainbowSheep and
    // HomochromyBookrack are not registered in this function either.
    RegisterClasses<RainbowSheep, CanTower, SodaBottle, HomochromyBookrack>();
    RegisterClasses<Glass, Bubble, IceBubble, IronCage, Ice, LockBlock, Teleport>();

    // The test for visibility is passed as a pointer and not called here, so its answer is not
    // fixed at registration.
    SlotTagRendererAttribute::Declare({'T', ConsoleColor::Cyan, &Teleport::IsTagVisible});
}

} // namespace lorimel
