#pragma once

#include "ui/scroll/UIListItem.h"

namespace lorimel {

struct TableChapter;

/// A chapter's photograph in the album.
class UIChapterItem final : public UIListItem<TableChapter> {
public:
    /// Lights up that character, and no other.
    void ActiveMember(std::string_view name);

private:
    void InitUI(UISceneObjectWrapper&) override {}
    void OnBindData(const TableChapter& chapter) override;

    Handle<SceneObject> photograph_;
};

} // namespace lorimel
