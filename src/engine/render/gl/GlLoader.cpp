#include "engine/render/gl/GlLoader.h"

#include "engine/core/Immortal.h"
#include "engine/render/gl/GlObject.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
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
    decltype(&eglGetProcAddress) getProcAddress = nullptr;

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
                !load(egl.releaseThread, "eglReleaseThread") || !load(egl.getProcAddress, "eglGetProcAddress"))
                return std::nullopt;
            return egl;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

/// What a context of a lane needs to hand its textures over: images of textures, which another context takes as its
/// own texture's storage.
struct Images {
    using CreateImage = EGLImage (*)(EGLDisplay, EGLContext, EGLenum, EGLClientBuffer, const EGLint*);
    using DestroyImage = EGLBoolean (*)(EGLDisplay, EGLImage);
    using TargetTexture = void (*)(GLenum, void*);

    CreateImage create = nullptr;
    DestroyImage destroy = nullptr;
    TargetTexture targetTexture = nullptr;

    /// Null where the display or the device cannot hand textures over.
    static const Images* For(EGLDisplay display)
    {
        static const std::optional<Images> images = [display]() -> std::optional<Images> {
            const Egl& egl = *Egl::Loaded();
            const auto has = [](const char* list, std::string_view name) {
                for (std::string_view rest = list ? list : ""; !rest.empty();) {
                    const std::size_t end = std::min(rest.find(' '), rest.size());
                    if (rest.substr(0, end) == name)
                        return true;
                    rest.remove_prefix(std::min(end + 1, rest.size()));
                }
                return false;
            };
            const char* eglExtensions = egl.queryString(display, EGL_EXTENSIONS);
            const auto* glExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
            if (!has(eglExtensions, "EGL_KHR_image_base") || !has(eglExtensions, "EGL_KHR_gl_texture_2D_image") ||
                !has(glExtensions, "GL_OES_EGL_image"))
                return std::nullopt;
            Images images;
            images.create = reinterpret_cast<CreateImage>(egl.getProcAddress("eglCreateImageKHR"));
            images.destroy = reinterpret_cast<DestroyImage>(egl.getProcAddress("eglDestroyImageKHR"));
            images.targetTexture = reinterpret_cast<TargetTexture>(egl.getProcAddress("glEGLImageTargetTexture2DOES"));
            if (!images.create || !images.destroy || !images.targetTexture)
                return std::nullopt;
            return images;
        }();
        return images ? &*images : nullptr;
    }
};

/// A context of the loader's, made current on its thread without a surface: sharing the objects of `target`'s, or in
/// a group of its own.
class OwnContext {
public:
    /// False where none can be made.
    bool MakeFor(const GlLoader::Target& target, bool sharing)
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
        context_ = egl.createContext(display_, config, sharing ? target.context : EGL_NO_CONTEXT, version.data());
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

    EGLContext Context() const { return context_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// Threads with a context each, which take work in turn. Each set ends when the game's context is about to go, so that
/// nothing of the device is left to it, and begins again with the next.
class Loader {
public:
    /// What a thread runs with its context current: null where it has none, and the work is not to be done.
    using Job = std::function<void(const OwnContext*)>;

    Loader(int threads, bool sharing) : threads_(threads), sharing_(sharing) {}
    ~Loader() { Stop(); }

    void Start(const GlLoader::Target& target)
    {
        Stop();
        const std::scoped_lock lock(mutex_);
        target_ = target;
        for (int i = 0; i < threads_; ++i)
            running_.emplace_back([this, target] { Work(target); });
    }

    void Stop()
    {
        {
            const std::scoped_lock lock(mutex_);
            if (running_.empty())
                return;
            target_ = {};
        }
        changed_.notify_all();
        for (std::thread& thread : running_)
            thread.join();
        running_.clear();
        // What no thread took can no longer be made.
        const std::scoped_lock lock(mutex_);
        for (Job& job : std::exchange(jobs_, {}))
            job(nullptr);
    }

    /// False where the loader has no threads for `target`, and `job` is not run.
    bool Add(const GlLoader::Target& target, Job job)
    {
        {
            const std::scoped_lock lock(mutex_);
            if (running_.empty() || target_ != target)
                return false;
            jobs_.push_back(std::move(job));
        }
        changed_.notify_one();
        return true;
    }

private:
    void Work(const GlLoader::Target& target)
    {
        OwnContext own;
        const bool usable = own.MakeFor(target, sharing_);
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
            job(usable ? &own : nullptr);
        }
        own.Drop();
    }

    const int threads_;
    const bool sharing_;
    std::mutex mutex_;
    std::condition_variable changed_;
    /// The game's context that the threads are asked to serve; none once they are to end.
    GlLoader::Target target_;
    std::deque<Job> jobs_;
    std::vector<std::thread> running_;
};

/// One thread that shares the game's objects, for programs and for textures where the lane cannot serve: a second
/// context would take the device as long again to make, side by side with the first screen's own work.
Loader& Sharing()
{
    static Loader* const loader = new Loader(1, true);
    return *loader;
}

/// Textures are filled in a lane, a context that shares nothing with the game's, and handed over as images: a device
/// holds one lock over all the textures of contexts that share them while it fills one, and the game's thread takes
/// that lock to draw. Apart, the loading screen's large pictures wait neither for the programs being linked nor for the
/// game's thread, nor keep it from drawing what it has. One lane is enough: with two the first frame came no sooner.
constexpr int kLanes = 1;

Loader& Lanes()
{
    static Loader* const lanes = new Loader(kLanes, false);
    return *lanes;
}

/// Whether the lane serves the game's context of now.
bool& LanesServe()
{
    static bool serve = false;
    return serve;
}

/// The game's context that the loader was started for, on the game's thread.
std::optional<GlLoader::Target>& Served()
{
    static std::optional<GlLoader::Target> served;
    return served;
}

/// Hands a texture of the lane's over to the game's context: whole, and complete without levels below it, before the
/// other context takes its storage. Empty where the device would not make it an image.
GlLoader::Made HandOver(EGLDisplay display, const OwnContext& own, GLuint name)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFinish();
    const Images& images = *Images::For(display);
    const std::array<EGLint, 5> level{EGL_GL_TEXTURE_LEVEL_KHR, 0, EGL_IMAGE_PRESERVED_KHR, EGL_TRUE, EGL_NONE};
    EGLImage image = images.create(display, own.Context(), EGL_GL_TEXTURE_2D_KHR,
                                   reinterpret_cast<EGLClientBuffer>(static_cast<std::uintptr_t>(name)), level.data());
    // The image holds the storage.
    glDeleteTextures(1, &name);
    return image == EGL_NO_IMAGE ? GlLoader::Made() : GlLoader::Made(display, image);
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
    Sharing().Start(current);
    LanesServe() = Images::For(current.display) != nullptr;
    if (LanesServe())
        Lanes().Start(current);
}

void GlLoader::Stop()
{
    Served() = std::nullopt;
    Lanes().Stop();
    Sharing().Stop();
}

std::optional<GlLoader::Target> GlLoader::Current()
{
    // Asked for each picture: asking EGL would wait for the display while the loader makes its context.
    const std::optional<Target>& served = Served();
    return served && served->generation == GlObject::CurrentContext() ? served : std::nullopt;
}

std::future<GLuint> GlLoader::Make(const Target& target, std::function<GLuint()> work)
{
    auto made = std::make_shared<std::promise<GLuint>>();
    std::future<GLuint> name = made->get_future();
    const auto job = [made, work = std::move(work)](const OwnContext* own) {
        GLuint name = 0;
        if (own) {
            name = work();
            // Whole before the game's context may use it.
            glFinish();
        }
        made->set_value(name);
    };
    if (!Sharing().Add(target, job))
        made->set_value(0);
    return name;
}

std::future<GlLoader::Made> GlLoader::MakeTexture(const Target& target, std::function<GLuint()> work)
{
    if (!LanesServe()) {
        std::future<GLuint> name = Make(target, std::move(work));
        std::promise<Made> made;
        made.set_value(Made(name.get()));
        return made.get_future();
    }
    auto made = std::make_shared<std::promise<Made>>();
    std::future<Made> texture = made->get_future();
    const auto job = [made, work = std::move(work), display = target.display](const OwnContext* own) {
        const GLuint name = own ? work() : 0;
        if (name == 0) {
            made->set_value(Made());
            return;
        }
        made->set_value(HandOver(display, *own, name));
    };
    if (!Lanes().Add(target, job))
        made->set_value(Made());
    return texture;
}

struct GlLoader::Filling::Shared {
    Loader* loader = nullptr;
    Target target;
    bool lane = false;
    /// On the loader's thread only, once made.
    GLuint name = 0;
    bool spoiled = false;
    std::promise<Made> made;
    bool taken = false;

    /// False, and `job` not run, where the loader has no threads for the target.
    bool Run(std::function<void(const OwnContext*)> job) { return loader->Add(target, std::move(job)); }
};

GlLoader::Filling::Filling(const Target& target, bool shared) : shared_(std::make_shared<Shared>())
{
    shared_->lane = !shared && LanesServe();
    shared_->loader = shared_->lane ? &Lanes() : &Sharing();
    shared_->target = target;
    const bool queued = shared_->Run([state = shared_](const OwnContext* own) {
        if (own)
            glGenTextures(1, &state->name);
        else
            state->spoiled = true;
    });
    if (!queued)
        shared_->spoiled = true;
}

GlLoader::Filling::~Filling()
{
    if (shared_ && !shared_->taken)
        Take();
}

void GlLoader::Filling::Add(std::function<bool()> part)
{
    if (last_.valid())
        last_.wait();
    auto done = std::make_shared<std::promise<void>>();
    last_ = done->get_future();
    const bool queued = shared_->Run([state = shared_, part = std::move(part), done](const OwnContext* own) {
        if (own && !state->spoiled && state->name != 0) {
            glBindTexture(GL_TEXTURE_2D, state->name);
            state->spoiled = !part();
            glBindTexture(GL_TEXTURE_2D, 0);
        } else {
            state->spoiled = true;
        }
        done->set_value();
    });
    if (!queued)
        done->set_value();
}

GlLoader::Made GlLoader::Filling::Take()
{
    shared_->taken = true;
    std::future<Made> made = shared_->made.get_future();
    const bool queued = shared_->Run([state = shared_](const OwnContext* own) {
        const GLuint name = std::exchange(state->name, 0);
        if (!own || state->spoiled || name == 0) {
            if (own && name != 0)
                glDeleteTextures(1, &name);
            state->made.set_value(Made());
            return;
        }
        if (state->lane) {
            state->made.set_value(HandOver(state->target.display, *own, name));
            return;
        }
        // Whole before the game's context may use it.
        glFinish();
        state->made.set_value(Made(name));
    });
    if (!queued)
        return Made();
    return made.get();
}

GlLoader::Made::Made(Made&& other) noexcept
    : name_(std::exchange(other.name_, 0)),
      display_(std::exchange(other.display_, nullptr)),
      image_(std::exchange(other.image_, nullptr))
{
}

GlLoader::Made& GlLoader::Made::operator=(Made&& other) noexcept
{
    if (this != &other) {
        Release();
        name_ = std::exchange(other.name_, 0);
        display_ = std::exchange(other.display_, nullptr);
        image_ = std::exchange(other.image_, nullptr);
    }
    return *this;
}

GlLoader::Made::~Made()
{
    Release();
}

GLuint GlLoader::Made::Take()
{
    if (!image_)
        return std::exchange(name_, 0);
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    Images::For(display_)->targetTexture(GL_TEXTURE_2D, image_);
    Release();
    const bool taken = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (taken)
        return name;
    glDeleteTextures(1, &name);
    return 0;
}

void GlLoader::Made::Release()
{
    // A name in the game's context stays with whoever took it: the context that owns it may be gone.
    if (image_)
        Images::For(display_)->destroy(display_, image_);
    image_ = nullptr;
    display_ = nullptr;
}

} // namespace lorimel
