/// The game's answers to what the SDK announces: save conflicts, a save that cannot be written, logins elsewhere, new
/// versions and closed adverts.
/// It also installs the handler that gets the back key when nobody else wants it.
#pragma once

#include "framework/application/SubSystem.h"
#include "sdk/core/events/SDKEvents.h"

namespace lorimel {

class SDKEventHandler final : public SubSystem,
                              public IInitable,
                              public IStart,
                              IEventHandler<ProfileConflictEvent>,
                              IEventHandler<ProfileReplacedEvent>,
                              IEventHandler<AccountLoginOtherDeviceEvent>,
                              IEventHandler<CheckUpdateEvent>,
                              IEventHandler<SaveFailingEvent>,
                              IEventHandler<AdsCloseEvent> {
public:
    void Init() override;
    void Start() override;
    void Release() override;

private:
    void OnNotify(const ProfileConflictEvent& conflict) override;
    void OnNotify(const ProfileReplacedEvent& replaced) override;
    void OnNotify(const AccountLoginOtherDeviceEvent& event) override;
    void OnNotify(const CheckUpdateEvent& check) override;
    void OnNotify(const SaveFailingEvent& event) override;
    void OnNotify(const AdsCloseEvent& event) override;
};

} // namespace lorimel
