/// The game's answers to what the SDK announces: save conflicts, a save that cannot be written, logins elsewhere, new
/// versions and closed adverts.
/// It also installs the handler that gets the back key when nobody else wants it.
#pragma once

#include "framework/application/SubSystem.h"
#include "sdk/core/events/SDKEvents.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace lorimel {

class SDKEventHandler final : public SubSystem,
                              public IInitable,
                              public IStart,
                              IEventHandler<ProfileConflictEvent>,
                              IEventHandler<ProfileReplacedEvent>,
                              IEventHandler<AccountLoginOtherDeviceEvent>,
                              IEventHandler<CheckUpdateEvent>,
                              IEventHandler<SaveFailingEvent>,
                              IEventHandler<BackupStalledEvent>,
                              IEventHandler<AdsCloseEvent> {
public:
    void Init() override;
    void Start() override;
    void Release() override;

    /// Tells the player once, at the home screen, that this run plays offline because the game's own server could not
    /// start, and why: `error` at `path`, or just `what` when no file was at fault.
    static void TellServerUnavailable(std::filesystem::path path, std::error_code error, std::string what);

private:
    void OnNotify(const ProfileConflictEvent& conflict) override;
    void OnNotify(const ProfileReplacedEvent& replaced) override;
    void OnNotify(const AccountLoginOtherDeviceEvent& event) override;
    void OnNotify(const CheckUpdateEvent& check) override;
    void OnNotify(const SaveFailingEvent& event) override;
    void OnNotify(const BackupStalledEvent& event) override;
    void OnNotify(const AdsCloseEvent& event) override;
};

} // namespace lorimel
