/*
 * Builds a two-level menu from table rows and runs the row whose button is pressed. PrivateAwake
 * finds the template buttons, then OnStart groups the rows by tab and makes one button for each
 * tab. Pressing a tab refills the second list, and pressing a button there passes its row to Run,
 * which adds a line to the console text or logs an error. The click handlers keep references into
 * cmds_, so that map must stay unchanged once the buttons exist.
 */
#include "debug/panel/UIDebugPanelController.h"

#include "debug/panel/DebugCmdExecute.h"
#include "engine/core/Strings.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/assets/SceneObjectFactory.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TableManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {
namespace {

// Holds the second list of buttons and also the two input fields that Run reads.
constexpr char kCommandList[] = "ButtonList/Scroll View2";
constexpr char kConsoleText[] = "Console/Text";

/// What to call the row's operation with; nothing when a field that it reads holds no number.
std::optional<std::vector<int>> ArgumentsFor(const TableGlobal_Debug& row, std::string_view field1,
                                             std::string_view field2)
{
    // A row that asks for no input supplies its own Param1, so value1 is then present whatever the
    // first field says. The second field matters only to rows that ask for more than one number.
    const std::optional<int> value1 = row.InputParamCount < 1 ? row.Param1 : ParseNumber<int>(field1);
    const std::optional<int> value2 = ParseNumber<int>(field2);
    if (!value1 || (row.InputParamCount > 1 && !value2))
        return std::nullopt;
    if (row.InputParamCount == 2)
        return std::vector{*value1, *value2};
    // With no input asked for, Param1 decides the count: 5 gives {5}, while 0 means no argument
    // and gives an empty list. A fixed argument of 0 therefore cannot be expressed by a row.
    if (row.InputParamCount == 1 || row.Param1 != 0)
        return std::vector{*value1};
    return std::vector<int>{};
}

} // namespace

const BoundChildren UIDebugPanelController::kBoundChildren{"UIDebugPanel", {kCommandList, kConsoleText}};

void UIDebugPanelController::ButtonList::Resize(std::size_t count)
{
    // Clones of the hidden source need to be switched on. Surplus buttons go from the back, each
    // scene object destroyed while its wrapper is still there to name it.
    while (buttons.size() < count)
        buttons.emplace_back(SceneObjectFactory::Clone(source)).SetActive(true);
    for (; buttons.size() > count; buttons.pop_back())
        SceneObjectFactory::Destroy(buttons.back().GetSceneObject());
}

void UIDebugPanelController::PrivateAwake()
{
    // Both sources must be set before OnStart, which clones from them.
    level1_.source = Child("ButtonList/Scroll View1/Viewport/Content/Button");
    level2_.source = Child("ButtonList/Scroll View2/Viewport/Content/Button");
    SetVisible(kCommandList, false);
    SetText(kConsoleText, "");
    OnClick("ButtonClose", [this] { CloseWindowWithinUIMgr(); });
}

void UIDebugPanelController::OnStart()
{
    LoadConfig();
    ReBuildButtons();
}

void UIDebugPanelController::LoadConfig()
{
    // Appends to what is there, so a second call would double the rows. It could also move rows
    // that click handlers refer to.
    for (const TableGlobal_Debug& row : TableManager::Instance().GetTable<TableGlobal_Debug>())
        cmds_[row.TypeText].push_back(row);
}

void UIDebugPanelController::ReBuildButtons()
{
    level1_.Resize(cmds_.size());
    auto button = level1_.buttons.begin();
    for (const auto& [tab, cmds] : cmds_) {
        button->SetText(tab);
        // Captures the tab's rows by reference, which holds because they live in the map and not
        // in the loop. The handler resizes only the second list, so the pressed button is not
        // destroyed under its own click.
        button->SetOnButtonClick([this, &cmds] {
            ReBuildLevel2(cmds);
            SetVisible(kCommandList, true);
        });
        ++button;
    }
}

void UIDebugPanelController::ReBuildLevel2(const Commands& cmds)
{
    level2_.Resize(cmds.size());
    auto button = level2_.buttons.begin();
    for (const TableGlobal_Debug& row : cmds) {
        button->SetText(row.ButtonText);
        // Buttons are reused between tabs, so both the text and the handler are set anew for each
        // row.
        button->SetOnButtonClick([this, &row] { Run(row); });
        ++button;
    }
}

// A name that parses as a number other than 0 is a server command; anything else, "0" included, is
// looked up as a client method. The fields are read at the moment of the press. The line for a
// client method is printed only if Call accepted the arguments.
void UIDebugPanelController::Run(const TableGlobal_Debug& row)
{
    const Handle<SceneObject> list = Child(kCommandList);
    const std::string& name = row.CallIdOrName;
    const auto arguments = ArgumentsFor(row, list->Require<InputField>("InputField1")->Text(),
                                        list->Require<InputField>("InputField2")->Text());
    const std::string missing = fmt::format("need to input [{}] args", row.InputParamCount);

    // The protocol has no message for a server command, so it is only printed.
    if (const std::uint32_t commandId = ParseNumber<std::uint32_t>(name).value_or(0))
        Print(fmt::format("server cmd [{}][{}] {}", commandId, row.Param1, arguments ? "sent" : missing));
    else if (!DebugCmdExecute::Has(name))
        DebugUtil::LogError("No Debug Function found, cmd({0}), function name = {1}", row.id, name);
    else if (!arguments)
        Print(fmt::format("[{}] {}", name, missing));
    else if (DebugCmdExecute::Call(name, *arguments))
        Print(fmt::format("client method [{}] called", name));
}

void UIDebugPanelController::Print(std::string_view line)
{
    // The whole history is kept and shown again with each line. Numbering starts at 1, as in "1
    // client method [Logout] called".
    console_ += fmt::format("\n{} {}", ++cmdCount_, line);
    SetText(kConsoleText, console_);
}

} // namespace lorimel
