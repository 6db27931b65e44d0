#pragma once

#include "engine/object/Handle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lorimel {

class Camera;

/// Takes photographs through a camera that draws into a texture, and that may be switched off in between.
class PhotoGrapher {
public:
    explicit PhotoGrapher(Handle<Camera> camera) : camera_(std::move(camera)) {}

    /// A JPEG file; nothing, after a log line, when the picture cannot be taken.
    std::optional<std::vector<std::uint8_t>> CamCapture() const;

private:
    Handle<Camera> camera_;
};

} // namespace lorimel
