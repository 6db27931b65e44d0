#pragma once

#include "match/board/grid/int2.h"
#include "ui/window/UIView.h"

namespace lorimel {

class SpriteMask;

/// One step of a match guide: what the player may touch during it, and the means to draw over the board.
///
/// The veil, its holes, the highlighted pieces and the hand stand in the world, among the board's cells, and go when
/// the view does.
class GuideView : public UIView {
public:
    static constexpr int kNoBooster = -1;

    /// From the folder of the guides.
    static Handle<SceneObject> Template(const std::string& name);

    /// The step is over.
    void guideEnd();
    void OnContinue();
    bool OnBack();

    std::vector<int2> guideClickPos;
    std::vector<int2> guideOccupiedPos;
    int guideBoosterId = kNoBooster;

protected:
    /// The sprite of a row of "mshapedefine", black at that alpha.
    static AssetRef<Sprite> GetSpriteFromMaskID(int maskId, float alpha = 1);

    /// Throws when the board has no such cell in play.
    static Vec3 PositionOf(int2 cell);

    void BindContinueButton(std::string_view path);

    /// The veil, with a hole if the step has a shape for one.
    void CreateGuideMask(Vec3 position, Vec3 holeOffset, Vec3 bgOffset);
    void CreateDarkMask() { CreateVeil(kZero); }
    /// Empty when there is no shape for it.
    Handle<SpriteMask> CreateHole(Vec3 position, const AssetRef<Sprite>& customHole = {});

    /// A picture over a cell, in front of the veil.
    void CreateGuideElement(const AssetRef<Sprite>& sprite, int2 cell);
    /// A mark over a cell whose piece picks its own picture, made whether or not it has one to show.
    void CreateSpecialElement(const AssetRef<Sprite>& sprite, int2 cell);
    void ShowHand(Vec3 position);

    AssetRef<Sprite> hole_;

private:
    void OnCreate() override { LocalizePlainLabels(); }
    void OnDestroy() override;

    void NextGuide();
    void CreateVeil(Vec3 offset);

    AssetRef<Sprite> bg_;
    Handle<SceneObject> groupHole_;
    Handle<SceneObject> groupElements_;
    Handle<SceneObject> hand_;
    Handle<Button> continueButton_;
    bool clickNext_ = false;
};

} // namespace lorimel
