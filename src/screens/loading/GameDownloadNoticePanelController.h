#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// Asks to download the next room, shows how far that has come, and closes once all of it is there. A download that
/// fails brings the question back.
class GameDownloadNoticePanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    void Initialize() override;
    void Show(const IntentData& objs) override;

    void onConfirmButtonClick();
    Routine updateProgress(int roomId);
    void ShowProgress(float progress) const;
    void SetDownloading(bool downloading) const;
    void ShowTip(std::string_view key, const Handle<SceneObject>& below) const;
};

} // namespace lorimel
