#pragma once

#include "match/board/scene/Content.h"

namespace lorimel {

/// A copy, under `parent`, of one of the items that windows have in common.
inline Handle<SceneObject> PlaceCommonItem(std::string_view name, const Handle<SceneObject>& parent)
{
    return Instantiate(Content::GetTemplate(name, ContentType::CommonItem), parent);
}

} // namespace lorimel
