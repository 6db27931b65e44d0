/// A queue of plain HTTP downloads, of which at most four run at a time and one starts in a frame.
#pragma once

#include "sdk/core/Manager.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace lorimel {

class CustomDownloadSubsystem final : public Manager<CustomDownloadSubsystem> {
public:
    /// Gets the body, or nothing when the download failed.
    using Callback = std::function<void(std::optional<std::string> body)>;

    static constexpr int MaxDownloadCount = 4;

    void Download(std::string fileUrl, Callback callback);
    /// Forgets the downloads that wait. Those that run go on, keep their places and call back.
    void CancelAllDownloading() { pendingDownloads_.clear(); }
    int CurrentDownloadCount() const { return currentDownloadCount_; }

private:
    struct Pending {
        std::string fileUrl;
        Callback callback;
    };

    void OnUpdate() override;
    void Start(Pending download);
    /// More than run at once means a count was lost, which is logged.
    void SetCurrentDownloadCount(int value);

    std::deque<Pending> pendingDownloads_;
    int currentDownloadCount_ = 0;
};

} // namespace lorimel
