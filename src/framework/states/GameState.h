#pragma once

#include "framework/application/Main.h"
#include "framework/singleton/CommonSingleton.h"

namespace lorimel {

/// A phase of the application. Enter one with `Main::Game().ChangeState(StateLogout::Instance())`.
///
/// The usual road is Loading, Logout, Loading2, InHome, and from there to TinyGame and back for each level. LoginMain
/// stands in for InHome while a room's bundles are missing.
template <class State>
class GameState : public FSMState<Game>, public CommonSingleton<State> {};

} // namespace lorimel
