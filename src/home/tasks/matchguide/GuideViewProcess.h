#pragma once

#include "home/tasks/matchguide/GuideView.h"

namespace lorimel {

class BoundChildren;
class RectTransform;
struct TableMGuide;

/// Builds a step of a match guide from its row; docs/content/guides.md explains the columns.
class GuideViewProcess final : public GuideView {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// How the pictures of highlighted pieces are chosen.
    enum class ElementCreateSpriteCondition { Default = 1, ColorBlue, Box, Hydrant };

    /// Once, on a fresh copy of the template that is already on `canvas`.
    void SetConfig(const TableMGuide& guide, RectTransform& canvas);

private:
    /// Fits the canvas to the board, and scales "Content" down with a narrow one.
    void AdjustContainer(const TableMGuide& guide, RectTransform& canvas);
    void SetDescription(const TableMGuide& guide);
    void MakeRoomForButton(const std::string& button) const;
    void SetGuideMask(const TableMGuide& guide);
    void SetUIMask(const TableMGuide& guide);
    void SetSpriteElement(const TableMGuide& guide);
    void SetGuideHoles(const TableMGuide& guide);
    void SetArrowPos(const TableMGuide& guide);
    void SetSingleArrow(SceneObject& arrow, std::string_view entry);
    void SetGuideFX(const TableMGuide& guide);

    /// The one of the two text panels that the step uses.
    std::string panel_;
};

} // namespace lorimel
