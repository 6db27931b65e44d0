#pragma once

#include "debug/inspector/visualizers/StaticVisualizer.h"

namespace lorimel::inspection {

/// The live state that a class's name stands for; its value is empty when there is none. Namespaces are ignored.
///
/// "Main" leads to the scene, the save and the tables. Each record of the save, each loaded table's row class and each
/// registered component class can also be named directly.
StaticClass::Member FindInspectorRoot(const std::string& typeName);

} // namespace lorimel::inspection
