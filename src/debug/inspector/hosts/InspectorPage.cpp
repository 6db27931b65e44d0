#include "debug/inspector/hosts/InspectorPage.h"

#include "debug/inspector/hosts/InspectorRoots.h"
#include "debug/inspector/tools/GUITools.h"

namespace lorimel::inspection {

void InspectorPage::Draw()
{
    const GUIScope scroll = GUITools::Tools().Scroll();
    try {
        DrawRoots();
    } catch (const std::exception&) {
        // It would fail again in every frame, and bury the log.
    }
}

void InspectorPage::DrawRoots()
{
    inspector_.Inspect("Inspector Options", "options", InspectedValue::Of(inspector_.options));
    {
        const GUIScope node = GUITools::Tools().Node("Input Type");
        inputType_ = GUITools::Tools().TextField("Input Type", inputType_);
    }

    const auto inspectRoot = [this](const std::string& name) {
        const StaticClass::Member root = FindInspectorRoot(name);
        inspector_.Inspect(name, name, root.value, nullptr, root.set);
    };
    {
        // It may name one of the roots below.
        const GUIScope node = GUITools::Tools().Node("input");
        inspectRoot(inputType_);
    }
    for (const char* name : {"RoomManager", "QualitySettings", "LightmapSettings"})
        inspectRoot(name);
}

} // namespace lorimel::inspection
