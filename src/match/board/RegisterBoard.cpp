/*
 * Hands the classes that make up the board, from the cell itself to its animator, sounds and
 * renderers, to the reflection registry through RegisterClasses. Each class is named as a template
 * argument, so its header has to be included here; ContentVibration comes with ContentSound.h.
 * SlotClaim and GravityLock are plain classes without a description, and are not listed.
 */
#include "match/board/RegisterBoard.h"

#include "engine/reflect/ClassRegistry.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/content/ContentSound.h"
#include "match/board/editor/LevelEditorAssistant.h"
#include "match/board/extensions/AntiGravitation.h"
#include "match/board/extensions/SlotElementGroup.h"
#include "match/board/outline/BorderRenderer.h"
#include "match/board/outline/SlotRenderer.h"
#include "match/board/scene/Content.h"
#include "match/board/scene/FieldArea.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/board/scene/GameCamera.h"
#include "match/board/scene/MoveAnimator.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/pieces/color/SetSpriteColor.h"

namespace lorimel {

void RegisterBoard()
{
    RegisterClasses<Content, Project, FieldAssistant, TemplateAssistant, FieldArea, GameCamera, MoveAnimator>();
    RegisterClasses<Slot, SlotRenderer, ContentAnimator, ContentSound, ContentVibration>();
    RegisterClasses<SlotElementGroup, AntiGravitation, BorderRenderer, LevelEditorAssistant>();
}

} // namespace lorimel
