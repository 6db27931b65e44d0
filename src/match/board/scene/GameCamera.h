#pragma once

#include "engine/render/Camera.h"
#include "match/board/SceneAssistant.h"

namespace lorimel {

/// The match scene's stack of cameras. It frames the board in the FieldArea, and again when the window changes.
class GameCamera final : public SceneAssistant<GameCamera> {
public:
    /// Half the height that the board's cameras see.
    float GetTargetSize() const;
    void SetCameraSizeAndPosition();
    void ShowField() { SetCameraSizeAndPosition(); }
    void SetBgCameraSize(float size) { fightBgCamera->SetOrthographicSize(size); }

    /// Lifts the board over the bars, while a booster looks for its target.
    void BoosterTipRank();
    /// The usual order, unless a booster is still looking.
    void ResetRank();

    /// From the back; each with the layers that it draws.
    Handle<Camera> fightBgCamera;      ///< "FightBg": the background canvas.
    Handle<Camera> fightBgCamera1;     ///< "FightBg1"
    Handle<Camera> fieldCamera;        ///< "Default" and "Fight": the board, and what taps go through.
    Handle<Camera> menuCamera;         ///< "FightMenu": the bars.
    Handle<Camera> fieldCamera2;       ///< "Field2"
    Handle<Camera> fightEffectCamera;  ///< "FightEffect"
    Handle<Camera> fightEffectCamera2; ///< "FightEffect2"

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec2 framedScreen_{0, 0};
    int framesToSettle_ = 0;
};

} // namespace lorimel
