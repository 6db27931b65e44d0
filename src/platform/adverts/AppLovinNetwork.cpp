/*
 * Turns load and show calls into exchange slots and reports their outcomes as short texts to a
 * scene object found by name. A load remembers its zone, separately for plain and rewarded
 * adverts, and queries and showings given no zone fall back on it. SetListener has to come before
 * the events it should receive, as unheard ones are not kept.
 */
#include "platform/adverts/AppLovinNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/RunSingletons.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "platform/adverts/AdExchange.h"

namespace lorimel::AppLovinNetwork {
namespace {

struct Simulation {
    std::string listener;
    std::string lastInterstitialZone;
    std::string lastRewardedZone;

    std::string& LastZone(bool rewarded) { return rewarded ? lastRewardedZone : lastInterstitialZone; }
};

Simulation& State()
{
    return RunSingleton<Simulation>::Instance();
}

AdExchange::Slot SlotOf(const std::string& zoneId, bool rewarded)
{
    // After loads of "a" and then "b", an empty zone means "b", while "a" can still be reached by
    // name.
    return {"AppLovin", zoneId.empty() ? State().LastZone(rewarded) : zoneId, rewarded};
}

void Send(const char* event)
{
    // Looked up afresh for each event, so the listener may be created after the load. With none
    // found, the event is dropped.
    if (const Handle<SceneObject> listener = Scene::Find(State().listener))
        listener->SendMessage("onAppLovinEventReceived", {std::string{event}});
}

// Keeps just the pointer, so `event` must outlive the showing, as a string literal does.
std::function<void()> Sending(const char* event)
{
    return [event] { Send(event); };
}

void Load(const std::string& zoneId, bool rewarded, const char* loaded, const char* failed)
{
    // Stored first, so that SlotOf does not turn a load without a zone into one for the earlier
    // zone.
    State().LastZone(rewarded) = zoneId;
    AdExchange::Load(SlotOf(zoneId, rewarded), [=](bool filled) { Send(filled ? loaded : failed); });
}

} // namespace

void InitializeSdk()
{
    Log::Info("The simulated AppLovin network has started");
}

void SetListener(std::string sceneObjectName)
{
    State().listener = std::move(sceneObjectName);
}

void PreloadInterstitial(const std::string& zoneId)
{
    Load(zoneId, false, "LOADEDINTER", "LOADINTERFAILED");
}

void LoadRewardedInterstitial(const std::string& zoneId)
{
    Load(zoneId, true, "LOADEDREWARDED", "LOADREWARDEDFAILED");
}

bool HasPreloadedInterstitial(const std::string& zoneId)
{
    return AdExchange::IsLoaded(SlotOf(zoneId, false));
}

bool IsIncentInterstitialReady(const std::string& zoneId)
{
    return AdExchange::IsLoaded(SlotOf(zoneId, true));
}

void ShowInterstitialForZoneId(const std::string& zoneId)
{
    // A failed showing is reported as hidden too, so the listener hears of an end either way.
    AdExchange::Show(SlotOf(zoneId, false), {.opened = Sending("DISPLAYEDINTER"),
                                             .clicked = Sending("CLICKED"),
                                             .closed = Sending("HIDDENINTER"),
                                             .failed = Sending("HIDDENINTER")});
}

void ShowRewardedInterstitialForZoneId(const std::string& zoneId)
{
    AdExchange::Show(SlotOf(zoneId, true), {.opened = Sending("DISPLAYEDREWARDED"),
                                            .clicked = Sending("CLICKED"),
                                            .completed = Sending("REWARDAPPROVED"),
                                            .closed = Sending("HIDDENREWARDED"),
                                            .failed = Sending("HIDDENREWARDED")});
}

void ShowAd(float x, float y)
{
    Log::Info("No banner is shown at {}, {}", x, y);
}

} // namespace lorimel::AppLovinNetwork
