#pragma once

#include "ui/widgets/UIUtils.h"
#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

/// An icon that can be chosen, with marks for the choice and for a guide. The texts are paths of its children.
class UISelectableItem : public UISceneObjectWrapper {
public:
    UISelectableItem(const Handle<SceneObject>& object, std::string_view img, std::string_view imgSelect,
                     std::string_view btn, std::string_view guide, std::function<void()> onClick)
        : UISceneObjectWrapper(object), icon_(Child(img)), selectMark_(GetItem(imgSelect)), guideMark_(GetItem(guide))
    {
        icon_->SetActive(true);
        BindButton(btn, std::move(onClick));
        SetSelected(false);
    }

    void SetIcon(std::string_view iconPath) { UIUtils::SetImage(icon_, iconPath); }
    void ShowGuide(bool shown) { guideMark_.SetActive(shown); }
    void SetSelected(bool selected) { selectMark_.SetActive(selected); }

private:
    Handle<SceneObject> icon_;
    SceneObjectWrapper selectMark_;
    SceneObjectWrapper guideMark_;
};

} // namespace lorimel
