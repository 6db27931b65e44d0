#pragma once

#include "engine/object/Scene.h"
#include "match/board/scene/Content.h"

namespace lorimel {

/// A copy of one of the item templates that windows have in common, under its own name.
inline Handle<SceneObject> CreateCommonItem(const std::string& name, const Handle<SceneObject>& parent)
{
    const Handle<SceneObject> item = Instantiate(Content::GetTemplate(name, ContentType::CommonItem), parent);
    item->SetName(name);
    return item;
}

} // namespace lorimel
