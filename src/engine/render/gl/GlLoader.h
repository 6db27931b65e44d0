#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <future>
#include <optional>

namespace lorimel {

/// A thread with a context of its own that shares the game's objects, where textures are filled and programs linked
/// while the game's thread goes on: the first frame, which the loading screen's large pictures and the first program
/// would otherwise hold up, has only to take them. Only where the window's context was made through EGL and a context
/// can do without a surface; elsewhere nothing runs on it, and the game's thread does the work itself.
class GlLoader {
public:
    /// The game's context that work is done for: the one current on the calling thread when it was asked for.
    struct Target {
        void* display = nullptr;
        void* context = nullptr;
        /// `GlObject::CurrentContext()` then, since a context made anew may come at the address of the one gone.
        int generation = -1;
        bool operator==(const Target&) const = default;
    };

    /// Makes the loader's context for the one current on this thread, which is the game's: at once, since making one
    /// takes the device a while. Called again when the game's context has been made anew.
    static void Start();

    /// Lets go of the loader's context, before the game's goes.
    static void Stop();

    /// The game's context that the loader was started for, while it is current; none where the loader cannot share it.
    static std::optional<Target> Current();

    /// Runs `work`, which makes one object and gives its name, on the loader's thread with its context current, and
    /// gives the name once the device has finished it, so that the game's context may use the object at once. 0 where
    /// the loader has no context for `target` (it has gone, or none could be made), and `work` does not run.
    static std::future<GLuint> Make(const Target& target, std::function<GLuint()> work);
};

} // namespace lorimel
