/// Localises a whole tree of labels at once.
#pragma once

namespace lorimel {

class SceneObject;

namespace TextLocaleHelper {

/// Replaces the text of every active plain label, on `root` and below it, by what that text stands for.
void SetTextLocale(const SceneObject& root);

} // namespace TextLocaleHelper

} // namespace lorimel
