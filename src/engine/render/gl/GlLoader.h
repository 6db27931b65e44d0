#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace lorimel {

/// Threads with contexts of their own, where textures are filled and programs linked while the game's thread goes on:
/// the first frame, which the loading screen's large pictures and the first program would otherwise hold up, has only
/// to take them. Programs are linked in a context that shares the game's objects; textures are filled in a lane, a
/// context of its own, and handed over, where the device can. Only where the window's context was made through EGL and
/// a context can do without a surface; elsewhere nothing runs on them, and the game's thread does the work itself.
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

    /// A texture that the loader made: a name in the game's context, or an image of a texture that the lane made in a
    /// context of its own, whose storage the game's context takes for a texture of its own.
    class Made {
    public:
        Made() = default;
        explicit Made(GLuint name) : name_(name) {}
        Made(void* display, void* image) : display_(display), image_(image) {}
        Made(Made&& other) noexcept;
        Made& operator=(Made&& other) noexcept;
        Made(const Made&) = delete;
        Made& operator=(const Made&) = delete;
        ~Made();

        explicit operator bool() const { return name_ != 0 || image_ != nullptr; }

        /// Its name in the game's context, current on this thread, which owns it from now on. 0 where the game's
        /// context could not take it.
        GLuint Take();

    private:
        void Release();

        GLuint name_ = 0;
        void* display_ = nullptr;
        void* image_ = nullptr;
    };

    /// Runs `work`, which makes one object and gives its name, on the loader's thread with its context current, and
    /// gives the name once the device has finished it, so that the game's context may use the object at once. 0 where
    /// the loader has no context for `target` (it has gone, or none could be made), and `work` does not run.
    static std::future<GLuint> Make(const Target& target, std::function<GLuint()> work);

    /// Runs `work`, which makes one texture and gives its name, as `Make` does: in the lane where the device can hand
    /// textures over between contexts that share nothing, so that neither the programs being linked nor the game's
    /// drawing wait for it.
    static std::future<Made> MakeTexture(const Target& target, std::function<GLuint()> work);

    /// A texture that the loader fills a part at a time, as another thread hands the parts over, where `MakeTexture`
    /// would make it (`Make` with `shared`): so that a large picture never waits for its turn whole in main memory.
    class Filling {
    public:
        Filling(const Target& target, bool shared);
        Filling(Filling&&) noexcept = default;
        Filling& operator=(Filling&&) noexcept = default;
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;
        /// Finishes, and lets go of what was made, unless it was taken.
        ~Filling();

        /// Runs `part` on the loader's thread, after the parts before it, with the texture bound; false from `part`
        /// spoils the texture, and the parts after it do not run. Returns once at most this part is left to run, so
        /// that the caller holds no more than two parts' pixels at a time.
        void Add(std::function<bool()> part);
        /// The texture once every part has run; empty where one failed or the loader had no context.
        Made Take();

    private:
        struct Shared;
        std::shared_ptr<Shared> shared_;
        std::future<void> last_;
    };
};

} // namespace lorimel
