#include "engine/render/gl/GlContext.h"

#include "engine/render/gl/GlLoader.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace lorimel {

std::unique_ptr<GlContext> GlContext::OnDisplay(const char* title, int width, int height, unsigned windowFlags)
{
    std::unique_ptr<GlContext> context(new GlContext);
    context->StartVideo();

    // With no display SDL falls back on a driver that shows nothing, which is only welcome when asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && driver == wanted))
        throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");

    context->OpenWindow(title, width, height, windowFlags);
    return context;
}

std::unique_ptr<GlContext> GlContext::Offscreen()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so a signal that SDL turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    std::unique_ptr<GlContext> context(new GlContext);
    context->StartVideo();
    context->OpenWindow("", 1, 1, SDL_WINDOW_HIDDEN);
    return context;
}

GlContext::~GlContext()
{
    // The loader's context shares this one's objects, and goes first.
    GlLoader::Stop();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::StartVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    videoStarted_ = true;
}

void GlContext::OpenWindow(const char* title, int width, int height, unsigned windowFlags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Whatever needs depth is drawn off screen.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               windowFlags | SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        throw std::runtime_error(fmt::format("No window with OpenGL ES 3 could be opened ({}).", SDL_GetError()));
}

} // namespace lorimel
