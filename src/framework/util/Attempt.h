#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string_view>
#include <type_traits>

namespace lorimel {

/// Runs `action` for a caller that must not fail: an exception is logged after `prefix`, and the result is then empty.
/// Unlike Guard, this is for failures that are foreseen, and counts no fault.
template <class Action>
auto Attempt(Action&& action, std::string_view prefix = {}, LogLevel level = LogLevel::Error)
{
    try {
        return action();
    } catch (const std::exception& error) {
        Log::Write(level, fmt::format("{}{}", prefix, error.what()));
        return std::invoke_result_t<Action>();
    }
}

} // namespace lorimel
