/*
 * Feeds a label from its term: creation picks the term, Localize looks up its text, and OnStart
 * bends the label onto an arc if isInCircle_ is set.
 */
#include "gamedata/text/LocalizeLabel.h"

#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/text/LocalizationManager.h"

namespace lorimel {

void LocalizeLabel::OnCreate()
{
    const std::string& written = GetComponent<LabelBase>()->Text();
    // A term already set wins over the written text. If neither gives a key, the term stays empty
    // and Localize leaves the label alone.
    SetTerm(Term().empty() && LocalizationManager::IsKey(written) ? written : Term());
}

void LocalizeLabel::OnStart()
{
    if (isInCircle_)
        PutAroundCircle(srcAngle_);
}

void LocalizeLabel::Localize()
{
    if (Term().empty())
        return;
    const std::string text = LocalizationManager::Instance().GetLocalizedString(Term());
    GetComponent<LabelBase>()->SetText(text.empty() ? Term() : text);
}

void LocalizeLabel::PutAroundCircle(float baseDegree)
{
    GetComponent<LabelBase>()->SetArc(
        TextArc{.radius = radius_, .startDegrees = baseDegree, .totalDegrees = totalDegree_});
}

} // namespace lorimel
