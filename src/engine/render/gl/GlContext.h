#pragma once

#include <memory>

struct SDL_Window;

namespace lorimel {

/// An SDL window with a current OpenGL ES 3 context.
class GlContext {
public:
    /// On the player's display. Both throw, in words meant for the player, when they cannot be had.
    static std::unique_ptr<GlContext> OnDisplay(const char* title, int width, int height, unsigned windowFlags);
    static std::unique_ptr<GlContext> Offscreen();

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* SdlWindow() const { return window_; }
    void* SdlContext() const { return context_; }

private:
    GlContext() = default;

    void StartVideo();
    void OpenWindow(const char* title, int width, int height, unsigned windowFlags);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace lorimel
