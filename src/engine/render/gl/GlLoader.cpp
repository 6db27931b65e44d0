#include "engine/render/gl/GlLoader.h"

#include "engine/core/Immortal.h"
#include "engine/render/gl/GlObject.h"

#include <EGL/egl.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace lorimel {
namespace {

/// The EGL calls that the loader needs, from the library that made the window's context.
struct Egl {
    decltype(&eglGetCurrentDisplay) getCurrentDisplay = nullptr;
    decltype(&eglGetCurrentContext) getCurrentContext = nullptr;
    decltype(&eglQueryString) queryString = nullptr;
    decltype(&eglQueryContext) queryContext = nullptr;
    decltype(&eglChooseConfig) chooseConfig = nullptr;
    decltype(&eglBindAPI) bindApi = nullptr;
    decltype(&eglCreateContext) createContext = nullptr;
    decltype(&eglDestroyContext) destroyContext = nullptr;
    decltype(&eglMakeCurrent) makeCurrent = nullptr;
    decltype(&eglReleaseThread) releaseThread = nullptr;

    /// Null unless the library is loaded already: a window made through another interface has no EGL context to share.
    static const Egl* Loaded()
    {
        static const std::optional<Egl> loaded = []() -> std::optional<Egl> {
            void* library = ::dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
            if (!library)
                return std::nullopt;
            Egl egl;
            const auto load = [library](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
                return function != nullptr;
            };
            if (!load(egl.getCurrentDisplay, "eglGetCurrentDisplay") ||
                !load(egl.getCurrentContext, "eglGetCurrentContext") || !load(egl.queryString, "eglQueryString") ||
                !load(egl.queryContext, "eglQueryContext") || !load(egl.chooseConfig, "eglChooseConfig") ||
                !load(egl.bindApi, "eglBindAPI") || !load(egl.createContext, "eglCreateContext") ||
                !load(egl.destroyContext, "eglDestroyContext") || !load(egl.makeCurrent, "eglMakeCurrent") ||
                !load(egl.releaseThread, "eglReleaseThread"))
                return std::nullopt;
            return egl;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

/// The loader's own context, made current on its thread without a surface, sharing the objects of `target`'s.
class OwnContext {
public:
    /// False where none can be made.
    bool MakeFor(const GlLoader::Target& target)
    {
        const Egl& egl = *Egl::Loaded();
        display_ = target.display;
        EGLint id = 0;
        EGLint count = 0;
        EGLConfig config = nullptr;
        if (egl.queryContext(display_, target.context, EGL_CONFIG_ID, &id) != EGL_TRUE)
            return false;
        const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
        if (egl.chooseConfig(display_, wanted.data(), &config, 1, &count) != EGL_TRUE || count != 1 ||
            egl.bindApi(EGL_OPENGL_ES_API) != EGL_TRUE)
            return false;
        constexpr EGLint kMajorVersion = 3;
        const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, kMajorVersion, EGL_NONE};
        context_ = egl.createContext(display_, config, target.context, version.data());
        return context_ != EGL_NO_CONTEXT &&
               egl.makeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
    }

    /// Lets go of the game's objects that only this context still shares, and of what EGL keeps for this thread, before
    /// the game's context goes.
    void Drop()
    {
        const Egl& egl = *Egl::Loaded();
        if (context_ != EGL_NO_CONTEXT) {
            egl.makeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            egl.destroyContext(display_, context_);
            context_ = EGL_NO_CONTEXT;
        }
        egl.releaseThread();
    }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// One thread: a second context takes the device as long again to make, and the two would be made side by side with the
/// first screen's own work, which then waits for both. It ends when the game's context is about to go, so that nothing
/// of the device is left to it, and begins again with the next.
class Loader {
public:
    ~Loader() { Stop(); }

    void Start(const GlLoader::Target& target)
    {
        Stop();
        const std::scoped_lock lock(mutex_);
        target_ = target;
        thread_ = std::thread([this, target] { Work(target); });
    }

    void Stop()
    {
        {
            const std::scoped_lock lock(mutex_);
            if (!thread_.joinable())
                return;
            target_ = {};
        }
        changed_.notify_all();
        thread_.join();
        // What the thread did not take can no longer be made.
        const std::scoped_lock lock(mutex_);
        for (Job& job : std::exchange(jobs_, {}))
            job.made.set_value(0);
    }

    std::future<GLuint> Make(const GlLoader::Target& target, std::function<GLuint()> work)
    {
        Job job{std::move(work), {}};
        std::future<GLuint> made = job.made.get_future();
        {
            const std::scoped_lock lock(mutex_);
            if (!thread_.joinable() || target_ != target) {
                job.made.set_value(0);
                return made;
            }
            jobs_.push_back(std::move(job));
        }
        changed_.notify_one();
        return made;
    }

private:
    struct Job {
        std::function<GLuint()> work;
        std::promise<GLuint> made;
    };

    void Work(const GlLoader::Target& target)
    {
        OwnContext own;
        const bool usable = own.MakeFor(target);
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return !jobs_.empty() || target_ != target; });
                if (target_ != target)
                    break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            GLuint made = 0;
            if (usable) {
                made = job.work();
                // Whole before the game's context may use it.
                glFinish();
            }
            job.made.set_value(made);
        }
        own.Drop();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    /// The game's context that the thread is asked to share; none once it is to end.
    GlLoader::Target target_;
    std::deque<Job> jobs_;
    std::thread thread_;
};

/// The game's context that the loader was started for, on the game's thread.
std::optional<GlLoader::Target>& Served()
{
    static std::optional<GlLoader::Target> served;
    return served;
}

} // namespace

void GlLoader::Start()
{
    Served() = std::nullopt;
    const Egl* egl = Egl::Loaded();
    if (!egl)
        return;
    const Target current{egl->getCurrentDisplay(), egl->getCurrentContext(), GlObject::CurrentContext()};
    if (current.display == EGL_NO_DISPLAY || current.context == EGL_NO_CONTEXT)
        return;
    const char* extensions = egl->queryString(current.display, EGL_EXTENSIONS);
    if (!extensions || std::string_view(extensions).find("EGL_KHR_surfaceless_context") == std::string_view::npos)
        return;
    Served() = current;
    Immortal<Loader>().Start(current);
}

void GlLoader::Stop()
{
    Served() = std::nullopt;
    Immortal<Loader>().Stop();
}

std::optional<GlLoader::Target> GlLoader::Current()
{
    // Asked for each picture: asking EGL would wait for the display while the loader makes its context.
    const std::optional<Target>& served = Served();
    return served && served->generation == GlObject::CurrentContext() ? served : std::nullopt;
}

std::future<GLuint> GlLoader::Make(const Target& target, std::function<GLuint()> work)
{
    return Immortal<Loader>().Make(target, std::move(work));
}

} // namespace lorimel
