/*
 * Answers graph requests from a table of prepared results keyed by path, falling back on one fixed
 * error, which app requests get every time.
 */
#include "platform/SocialNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/RunSingletons.h"
#include "platform/AnswerLater.h"

namespace lorimel::SocialNetwork {
namespace {

constexpr char kAbsent[] = "there is no social network on this device";

struct Simulation {
    std::map<std::string, Result> graph;
};

// The result is held by value and so is settled at the request: changing the table before the
// answer runs does not alter it. Without a callback nothing is queued.
void Answer(OnResult onResult, Result result)
{
    if (onResult)
        AnswerLater([onResult = std::move(onResult), result = std::move(result)] { onResult(result); });
}

} // namespace

void GraphRequest(const std::string& path, Method, const std::map<std::string, std::string>&, OnResult onResult)
{
    const auto& graph = RunSingleton<Simulation>::Instance().graph;
    Answer(std::move(onResult), graph.contains(path) ? graph.at(path) : Result{.error = kAbsent});
}

void AppRequest(const std::string&, OnResult onResult)
{
    Answer(std::move(onResult), {.error = kAbsent});
}

void FeedShare(const FeedPost& post)
{
    Log::Info("{} is not shared: {}", post.link, kAbsent);
}

void SimulateGraph(const std::string& path, std::string json)
{
    // Replaces the whole entry, so an earlier cancellation of the same path goes too.
    RunSingleton<Simulation>::Instance().graph[path] = {.raw = std::move(json)};
}

void SimulateGraphCancelled(const std::string& path)
{
    RunSingleton<Simulation>::Instance().graph[path] = {.cancelled = true};
}

} // namespace lorimel::SocialNetwork
