#pragma once

namespace lorimel {

/// The loading screens, the login window and the system panels.
void RegisterScreens();

} // namespace lorimel
