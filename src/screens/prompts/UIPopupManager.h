#pragma once

#include "engine/core/RunSingletons.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "screens/prompts/PopupSubSystem.h"

#include <map>
#include <string>

namespace lorimel {

/// The prompts that are due. One is shown each time that the player enters a room; the queue is not saved.
class UIPopupManager {
public:
    struct PopupData {
        PopupSubSystem::PopupType type{};
        unsigned level = 0;
        /// The lowest shows first.
        int priority = 0;

        /// "type:RateUs, level:0, priority:2".
        std::string ToString() const;
    };

    static UIPopupManager& Instance() { return RunSingleton<UIPopupManager>::Instance(); }

    /// Nothing is added when a prompt of that priority is waiting.
    void Add(const PopupData& data);

    /// Shows the first prompt on the next frame, unless a guide or a story has the screen.
    void TryPopup();

    /// Raised when a request has ended, whether or not a prompt was opened.
    Signal<>& OnPopingEnd() { return onPopingEnd_; }

private:
    bool CanPopUp() const;
    Routine CoNextFramePopUpNext();
    void EndPoping();

    std::map<int, PopupData> datas_;
    bool poping_ = false;
    Signal<> onPopingEnd_;
};

} // namespace lorimel
