/*
 * Measures how long a bare SDL and OpenGL ES program takes to get its first frame out, as a floor
 * to compare the game's start with. It sets hints and attributes, opens the window, clears it to
 * one colour, and hands on the elapsed time and the thread's processor time. Tearing down comes
 * after both readings, so it is not counted.
 */
#include "bench/Benchmark.h"
#include "engine/host/Application.h"
#include "engine/render/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

namespace lorimel::bench {

// The floor under the game's first frame: nothing but SDL and OpenGL ES, opening the window that the game opens, as
// it opens it, and drawing one frame.
void MeasureBareFirstFrame()
{
    // The first call starts the clock, so it has to come before any SDL work.
    MillisSinceStart();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(std::string{Application::ProductName()}.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, Screen::kDefaultWidth, Screen::kDefaultHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    // A failed window gives a null context too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(SDL_GetError());
    constexpr int kSmallestWidth = 480;
    constexpr int kSmallestHeight = 270;
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);

    constexpr float kCream[] = {1.0f, 0.957f, 0.871f};
    glClearColor(kCream[0], kCream[1], kCream[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // The swap may return before the drawing is done; waiting here brings that work into the
    // figure.
    glFinish();
    Hand("bare_first_frame_ms", MillisSinceStart());
    Hand("bare_first_frame_cpu_ms", ThreadCpuMillis());
    // Reads the figure back instead of the clock, so the sample equals the figure just handed on.
    HandSample("bare_first_frame_ms", Handed("bare_first_frame_ms"));
    HandSample("bare_first_frame_cpu_ms", Handed("bare_first_frame_cpu_ms"));

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace lorimel::bench
