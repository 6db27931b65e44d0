#pragma once

#include "ads/SDKError.h"
#include "ads/UserInfo.h"
#include "engine/core/Signal.h"
#include "sdk/core/Manager.h"

#include <deque>
#include <mutex>

namespace lorimel {

/// The SDK's way to the Facebook login provider, and to friends, requests and sharing.
class FacebookManager final : public Manager<FacebookManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.Account.FacebookManager";

    struct FacebookFriendInfoModel {
        std::string Id;
        std::string Name;
        std::string AvatarUrl;
        int AvatarHeight = 0;
        int AvatarWidth = 0;
        /// The picture is only the network's stand-in.
        bool Is_sihouette = false;
    };

    using Callback =
        std::function<void(const std::string& pluginId, const std::shared_ptr<UserInfo>&, const SDKError&)>;
    using OnFriends = std::function<void(const std::vector<FacebookFriendInfoModel>&)>;

    bool IsLoggedIn() const;
    /// Starts a login when nobody is logged in, and may then give null.
    std::shared_ptr<UserInfo> GetUserInfo();

    /// Gives the user, and leaves the callback alone, when one is logged in. Only one callback waits at a time: a new
    /// one takes the place of the last. Without a login provider it is told of an error.
    std::shared_ptr<UserInfo> Login(Callback callback = {});
    /// Without a login provider there is nobody to log out, which counts as success.
    void LogOut(Callback callback = {});

    /// The friends who play the game; none, at once, when nobody is logged in.
    void GetFBFriendInGame(OnFriends action);
    /// Never answers when nobody is logged in.
    void GetFBFriendInvitable(OnFriends action);

    /// Asks the first of the friends to come and play. Always gives false, since the outcome is not known yet.
    bool SendRequest(const std::vector<std::string>& facebookIds);
    bool AppRequest(const std::string& message);
    bool MessangerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                        const std::string& title, const std::string& subTitle, const std::string& buttonText);
    bool FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                   const std::string& linkDescription, const std::string& picture, const std::string& mediaSource);

private:
    /// Shared with requests in flight, which may be answered on any thread.
    struct ActionQueue {
        void Push(std::function<void()> action);
        /// Empty when there is none.
        std::function<void()> Pop();

        std::mutex lock;
        std::deque<std::function<void()>> actions;
    };

    void OnUpdate() override;

    /// False when there is no provider to wait for.
    bool AwaitProvider(Callback callback);
    void OnProviderResult(const std::string& pluginId, const std::shared_ptr<UserInfo>& user, const SDKError& error);
    void AnswerForProvider(SDKError outcome);
    void RequestFriends(const std::string& path, OnFriends action);

    Callback callback_;
    Subscription loginOver_;
    Subscription logoutOver_;
    std::shared_ptr<ActionQueue> callActionQueue_ = std::make_shared<ActionQueue>();
};

} // namespace lorimel
