#pragma once

namespace lorimel {

/// Makes every module's classes known by name, so that templates can use them. Starts nothing; safe to repeat.
void RegisterModules();

} // namespace lorimel
