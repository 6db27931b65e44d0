#pragma once

#include "app/ServerLink.h"

namespace lorimel::drive {

class Script;
struct DriveOptions;

/// The server for this start of the game: the command line's, unless a `network` line has been passed or comes next.
ServerChoice ChooseServer(const Script& script, const DriveOptions& options);

/// A copy of the packaged bundles for a script to tamper with. Once it exists, the built-in server offers it.
std::filesystem::path PublishedFolder();

} // namespace lorimel::drive
