/// Work that the game hands to another thread, such as reading a long text that a peer sent. It must not log or touch
/// the world: its result is taken up by the main thread. Whoever runs the game on a clock of its own waits for it as it
/// waits for a request in flight (`Http::Settle`), so that a run goes the same however busy the machine is.
#pragma once

#include <cstddef>
#include <future>
#include <type_traits>
#include <utility>

namespace lorimel {

class Background {
public:
    template <class Work>
    static std::future<std::invoke_result_t<Work>> Run(Work work)
    {
        Begin();
        return std::async(std::launch::async, [work = std::move(work)]() mutable {
            const Finisher finisher;
            return work();
        });
    }

    static std::size_t InFlight();
    /// Waits until no work is running.
    static void Settle();

private:
    struct Finisher {
        ~Finisher() { End(); }
    };

    static void Begin();
    static void End();
};

} // namespace lorimel
