// The engine's core, which nearly every file above it needs and which seldom changes.
#pragma once

#include "engine/core/Checked.h"
#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/object/Scene.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"

namespace lorimel::precompiled {

/// Never called. What it uses is instantiated here, once, instead of in every file.
inline void CommonInstantiations(Json json, std::vector<std::string> texts, std::vector<int> numbers, Signal<>& signal,
                                 std::vector<Handle<SceneObject>> objects, std::vector<Scalar> scalars, Wait wait)
{
    json["key"] = Json::array({1, 1.5f, true, std::string{}, Json::object()});
    json.push_back(json.at("key"));
    numbers.push_back(json.value("key", 0) + json.get<int>());
    texts.push_back(json.value("key", "") + json.get<std::string>() + json.dump());
    texts = {fmt::format("{}{}{}{}", texts.front(), 1, 1.5f, "")};
    numbers = std::vector{numbers};
    objects.push_back(objects.front());
    objects = std::vector{objects};
    scalars = std::vector{scalars};
    wait = Wait{wait};
    signal.Add([] {});
    signal.Raise();
}

} // namespace lorimel::precompiled
