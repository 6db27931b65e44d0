#pragma once

namespace lorimel {

/// Makes the SDK's components known to templates.
void RegisterSdkCore();

} // namespace lorimel
