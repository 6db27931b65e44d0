/*
 * Fills the command menu with cells each time it opens, and lends the cells its two input texts.
 * The container and the close button are set up on the first opening.
 */
#include "debug/menu/DebugUiController.h"

#include "debug/menu/DebugButtonController.h"
#include "debug/menu/DebugCellUiController.h"
#include "debug/menu/DebugModel.h"
#include "engine/object/Scene.h"
#include "engine/ui/widgets/InputField.h"

namespace lorimel {

void DebugUiController::OnOpenWindow()
{
    // An empty handle marks the first opening, which keeps the close handler from being added
    // again later.
    if (!content_)
        PrivateAwake();
    ReloadUi();
}

const std::string& DebugUiController::InputText1() const
{
    return Child<InputField>("Inputs/InputField1")->Text();
}

const std::string& DebugUiController::InputText2() const
{
    return Child<InputField>("Inputs/InputField2")->Text();
}

void DebugUiController::PrivateAwake()
{
    content_ = Child("MidImage/Scroll View/Viewport/Content");
    OnClick("Title/close", [] { DebugButtonController::Instance().CloseUI(); });
}

void DebugUiController::ReloadUi()
{
    // Old cells go first, since each opening adds a full set with newly chosen labels.
    for (const Handle<SceneObject>& cell : content_->Children())
        Destroy(cell);

    int number = 0;
    for (DebugCfg& entry : DebugModel::Instance().GetCfg()) {
        const Handle<SceneObject> cell = Instantiate(CellUi, content_);
        cell->SetName(fmt::format("Cell{}", ++number));
        // The list is a temporary of this loop, so its entries can be moved out.
        cell->GetComponent<DebugCellUiController>()->SetData(this, std::move(entry));
    }
}

} // namespace lorimel
