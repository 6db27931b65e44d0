/// The convention for ids in tables and saves.
#pragma once

namespace lorimel {

namespace DataUtils {

inline constexpr int kInvalidId = -1;

constexpr bool IsIdValid(int id)
{
    return id > 0;
}

} // namespace DataUtils

} // namespace lorimel
