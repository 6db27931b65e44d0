/*
 * Shows a chapter's title and photograph, and lights one character's halo in it. Each binding
 * replaces the photograph, and ActiveMember works on the copy that is there at the time.
 */
#include "home/chapters/UIChapterItem.h"

#include "engine/core/Strings.h"
#include "engine/object/Scene.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/HomeTables.h"
#include "home/chapters/ChapterPagerWindow.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

/// How the name of a character's halo ends, in lower case.
constexpr char kHalo[] = "characterhighlightimage";

} // namespace

void UIChapterItem::OnBindData(const TableChapter& chapter)
{
    View().SetText("PhotographsGroup/PhotographDescriptionText", ChapterPagerWindow::TitleOf(chapter));
    // The handle is emptied before the load, so if no new photograph is found, ActiveMember
    // returns early and does not reach for the old one.
    Destroy(std::exchange(photograph_, {}));

    const std::string path =
        PathManager::Join(PathManager::GetChapterTemplateResAB(chapter.id), chapter.Chapter_PicRes);
    if (const auto source = ResourcesManager::Instance().LoadResource<SceneObject>(path))
        photograph_ = Instantiate(source, View().Child("PhotographsGroup/PhotographInstantiatePoint"));
}

void UIChapterItem::ActiveMember(std::string_view name)
{
    if (!photograph_)
        return;
    // For "Cook" the wanted name is "cookcharacterhighlightimage", which a part called
    // "CookCharacterHighlightImage" matches, as case is ignored. Other halos go dark, and parts
    // without that ending are left as they are.
    const std::string wanted = ToLower(name) + kHalo;
    for (const Handle<SceneObject>& part : photograph_->Require("PhotographBackgroundImage")->Children()) {
        if (const std::string partName = ToLower(part->Name()); partName.ends_with(kHalo))
            part->SetActive(partName == wanted);
    }
}

} // namespace lorimel
