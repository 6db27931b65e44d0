#pragma once

#include "gamedata/online/SingleResDownloader.h"
#include "screens/loading/UILoadBase.h"

namespace lorimel {

/// The loading screen after the login. It fetches what the player's room lacks and enters the room, or the map when
/// the room is still incomplete. After an error it returns to the login window.
class UIGameLoadController2 final : public UILoadBase {
    std::vector<Step> Steps() override;
    void OnLoadFinish() override { StartRoutine(CoEnterHome()); }
    void OnChooseRetry() override;
    void AbortDownloads() override;
    void OnDestroy() override { downloader_.EndWork(); }

    Routine DownloadFile(float start, float end);
    Routine CoEnterHome();

    SingleResDownloader downloader_;
    std::size_t resCount_ = 0;
};

} // namespace lorimel
