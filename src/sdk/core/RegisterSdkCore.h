#pragma once

namespace lorimel {

/// Makes the SDK's components known to templates, and asks for the advertising id.
void RegisterSdkCore();

} // namespace lorimel
