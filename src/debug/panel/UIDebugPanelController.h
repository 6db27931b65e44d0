#pragma once

#include "gamedata/tables/GeneralTables.h"
#include "ui/window/UIWindowController.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

class BoundChildren;

/// The developer's panel whose tabs and buttons are the rows of `global_debug`, read once for each window.
class UIDebugPanelController final : public UIWindowController {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

private:
    using Commands = std::vector<TableGlobal_Debug>;

    class DebugButton final : public UISceneObjectWrapper {
    public:
        using UISceneObjectWrapper::UISceneObjectWrapper;

        void SetText(std::string_view text) const { ChildBinder::SetText("Text", text); }
        void SetOnButtonClick(std::function<void()> call) const { BindButton(std::move(call)); }
    };

    /// Copies of one hidden button, which are used again when the list is refilled.
    struct ButtonList {
        void Resize(std::size_t count);

        Handle<SceneObject> source;
        std::vector<DebugButton> buttons;
    };

    void PrivateAwake() override;
    void OnStart() override;

    void LoadConfig();
    void ReBuildButtons();
    void ReBuildLevel2(const Commands& cmds);
    void Run(const TableGlobal_Debug& row);
    void Print(std::string_view line);

    /// By tab, in the order of the bytes.
    std::map<std::string, Commands> cmds_;
    ButtonList level1_;
    ButtonList level2_;
    std::string console_;
    std::uint32_t cmdCount_ = 0;
};

} // namespace lorimel
