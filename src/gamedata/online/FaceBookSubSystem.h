/// Binds the player's account to Facebook and unbinds it, with the dialogs and the one-time reward that go with that.
#pragma once

#include "engine/core/Signal.h"
#include "framework/application/GlobalSystem.h"

#include <string>
#include <utility>

namespace lorimel {

class FaceBookSubSystem final : public GlobalSystem<FaceBookSubSystem> {
public:
    // Where a binding was asked for.
    static constexpr char PositionPopUp[] = "pop";
    static constexpr char PositionLogin[] = "login";
    static constexpr char PositionSetting[] = "settings";

    void Login(std::string position);
    /// Asks the player first. Whether or not the server agrees, it ends on the login screen.
    void Logout();

    /// Both tell whether it succeeded.
    Signal<bool>& OnLogin() { return onLogin_; }
    Signal<bool>& OnLogout() { return onLogout_; }

    /// Whether a binding has started since this was last asked.
    bool BindingMark() { return std::exchange(bindingMark_, false); }

private:
    void Bind();
    void OnBound(bool succeeded);
    void Unbind();
    void OnUnbound(bool succeeded);

    std::string position_;
    Signal<bool> onLogin_;
    Signal<bool> onLogout_;
    bool bindingMark_ = false;
};

} // namespace lorimel
