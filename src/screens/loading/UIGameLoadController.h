#pragma once

#include "screens/loading/UILoadBase.h"
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {

/// The loading screen of the start-up. It fills the download folder from the package, brings the interface and the
/// tables up to date, and leads to the login window. After an error it starts over.
class UIGameLoadController final : public UILoadBase, public IEventHandler<DownloadFileEvent> {
public:
    /// Set once a version check has been heard of.
    static inline bool versionChecked = false;

    void OnNotify(const DownloadFileEvent& event) override;

private:
    struct Update;

    void OnEnable() override;
    void OnDestroy() override;

    std::vector<Step> Steps() override;
    void OnLoadFinish() override { StartRoutine(CoChangeLogoutState()); }
    void OnChooseRetry() override;

    Routine CopyFilesToDownloadPath();
    Routine DownloadFile(float start, float end);
    void StartDownload(const std::shared_ptr<Update>& update, const std::string& name, const std::string& md5);
    Routine CoChangeLogoutState();
};

} // namespace lorimel
