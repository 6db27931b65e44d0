/*
 * Answers from a stored flag whether the watched server can be reached, and refreshes it with HEAD
 * requests. Each frame's tick either counts the idle time up to the next probe or takes the result
 * of one that has ended, so at most one probe is awaited at a time.
 */
#include "engine/http/Reachability.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/http/Http.h"
#include "engine/time/Time.h"

namespace lorimel {
namespace {

constexpr float kProbeTimeoutSeconds = 3;
constexpr float kProbeIntervalSeconds = 10;

struct Watcher {
    Watcher()
    {
        FrameLoop::On(FramePhase::Input, [this] { Tick(); });
    }

    void Probe()
    {
        idleSeconds = 0;
        probe = Http::Send({.url = url, .method = HttpMethod::Head, .timeout = kProbeTimeoutSeconds});
    }

    void Tick()
    {
        if (url.empty())
            return;
        if (!probe) {
            // Idle time counts only between probes, so a silent server is asked about every 13
            // seconds: 3 for the time-out and 10 of waiting.
            idleSeconds += Time::UnscaledDelta();
            if (idleSeconds >= kProbeIntervalSeconds)
                Probe();
        } else if (probe->IsDone()) {
            reachable = probe->State() == HttpState::Finished;
            decided = true;
            probe.reset();
        }
    }

    std::string url;
    std::shared_ptr<HttpCall> probe;
    float idleSeconds = 0;
    bool reachable = false;
    bool decided = true;
};

} // namespace

bool Reachability::IsReachable()
{
    return Immortal<Watcher>().reachable;
}

bool Reachability::IsDecided()
{
    return Immortal<Watcher>().decided;
}

void Reachability::Assume(bool reachable)
{
    Watcher& watcher = Immortal<Watcher>();
    // An empty address stops the tick before it reads a probe still under way, so a late result
    // cannot overturn the assumed answer.
    watcher.url.clear();
    watcher.reachable = reachable;
    watcher.decided = true;
}

void Reachability::Watch(std::string url)
{
    Watcher& watcher = Immortal<Watcher>();
    watcher.url = std::move(url);
    // The earlier answer stays readable until the probe ends.
    watcher.decided = false;
    watcher.Probe();
}

} // namespace lorimel
