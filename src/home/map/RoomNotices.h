#pragma once

namespace lorimel {

class RoomLevel;

/// The message boxes that tell why a room cannot be entered.
namespace RoomNotices {

void ShowComingSoon();

/// That it is coming soon, or else that it is locked.
void ShowWhyClosed(const RoomLevel& room);

} // namespace RoomNotices

} // namespace lorimel
