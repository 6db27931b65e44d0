#pragma once

namespace lorimel {

void RegisterTasks();

} // namespace lorimel
