#pragma once

namespace lorimel {

/// The components and asset kinds of clips and video.
void RegisterAnimation();

} // namespace lorimel
