#pragma once

namespace lorimel {

/// The game's way to the console of development builds. The console itself is linked only into the programs that have
/// the developer tools; in all others these calls do nothing.
class DebugConsole {
public:
    class Window {
    public:
        virtual void Start() = 0;
        virtual void ShowOptions() = 0;

    protected:
        ~Window() = default;
    };

    /// The window must last for the whole run.
    static void Install(Window& window) { window_ = &window; }

    /// Starts keeping the log. Called before any subsystem exists.
    static void Init()
    {
        if (window_)
            window_->Start();
    }

    /// Opens the console on its options page.
    static void ShowOptions()
    {
        if (window_)
            window_->ShowOptions();
    }

private:
    static inline Window* window_ = nullptr;
};

} // namespace lorimel
