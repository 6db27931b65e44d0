#pragma once

namespace lorimel {

class SessionInfo;

/// Gives every piece of the session's design whose colour is open one of the level's, so that it does not join a group
/// which the designer drew.
void LayOutColors(SessionInfo& session);

} // namespace lorimel
