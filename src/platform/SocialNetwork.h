/// The social network's friends, requests and feed. The desktop has no such network, and contacts nobody: every
/// request ends in an error, on the next frame.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace lorimel::SocialNetwork {

enum class Method { Get, Post };

struct Result {
    /// The player closed the dialog, or the request was called off.
    bool cancelled = false;
    /// Empty on success.
    std::string error;
    /// JSON text.
    std::string raw;
};

struct FeedPost {
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

/// A phone may call it on any thread.
using OnResult = std::function<void(const Result&)>;

void GraphRequest(const std::string& path, Method method, const std::map<std::string, std::string>& form,
                  OnResult onResult);
/// Shows the dialog in which the player invites friends.
void AppRequest(const std::string& message, OnResult onResult);
/// Shows the dialog that posts to the player's own feed.
void FeedShare(const FeedPost& post);

/// What graph requests for `path` answer from now on, in place of the error.
void SimulateGraph(const std::string& path, std::string json);
/// That graph requests for `path` are cancelled from now on.
void SimulateGraphCancelled(const std::string& path);

} // namespace lorimel::SocialNetwork
