#pragma once

namespace lorimel {

/// The kinds of activity that the server schedules.
// TODO(EActivityType): the other kinds.
enum class EActivityType { OPS_EVENT_TYPE_ONE_TIME_PASS = 10 };

} // namespace lorimel
