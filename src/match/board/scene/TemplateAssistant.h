#pragma once

#include "match/board/SceneAssistant.h"

#include <map>

namespace lorimel {

class Canvas;
class IBooster;
class IChip;
class IChipMix;

/// Builds the match scene's root, canvases and cameras, and keeps the templates that the rules make copies of.
/// It stands last in the scene, since what it builds needs the other assistants.
class TemplateAssistant final : public SceneAssistant<TemplateAssistant> {
public:
    /// Tools and tests that play the bare board switch this off before they load the scene.
    static inline bool buildsMenu = true;

    /// By goods id.
    std::map<int, Handle<IBooster>> gameBoosters;

    Handle<IChip> nodeGrayBomb;
    Handle<IChip> grayBomb;
    Handle<IChip> horVCrossGrayBomb;
    Handle<IChipMix> fullScreenExplosionMix;
    Handle<IChipMix> iMixableChipMix;
    Handle<IChipMix> bigExplosionMix;
    Handle<IChipMix> crossBigExplosionMix;
    Handle<IChipMix> crossExplosionMix;
    Handle<SceneObject> slotTemplate;
    /// The level rule's.
    Handle<SceneObject> mactchRuleTemplate;

    Handle<Canvas> bgCanvas;
    /// The root of everything on the board.
    Handle<SceneObject> fightObj;
    Handle<SceneObject> gameCameras;

private:
    void OnCreate() override;
    void InitScriptByTemplate();
    void LoadIBooster();
    void LoadBombMixEffect();
};

} // namespace lorimel
