/// Gives the label beside it the text of its term, when created and whenever the term is set. Without a term, a text
/// key written in the label itself serves as one.
///
///     "Label": {}, "LocalizeLabel": {"term": "&key.UI_SHOP"}
#pragma once

#include "gamedata/text/AbstractLocalize.h"

namespace lorimel {

class LocalizeLabel final : public AbstractLocalize {
    LORIMEL_DESCRIBE(LocalizeLabel, AbstractLocalize, isInCircle_, radius_, srcAngle_, totalDegree_)

public:
    void Localize() override;

    /// Spaces the characters clockwise on an arc, the first at `baseDegree` anticlockwise from the top.
    void PutAroundCircle(float baseDegree);

private:
    void OnCreate() override;
    void OnStart() override;

    bool isInCircle_ = false;
    float radius_ = 150;
    float srcAngle_ = 90;
    float totalDegree_ = 180;
};

} // namespace lorimel
