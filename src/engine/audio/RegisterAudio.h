#pragma once

namespace lorimel {

void RegisterAudio();

} // namespace lorimel
