#pragma once

#include "framework/singleton/BaseManager.h"

#include <string_view>

namespace lorimel {

class UpdateChecker final : public BaseManager<UpdateChecker> {
public:
    /// Whether the current version is the newer, by the dot-separated numbers that both have: "1.2.1" is no newer than
    /// "1.2". False when either is empty; throws std::invalid_argument when a compared field is no number.
    bool isVersionUpGrade(std::string_view versionSaved, std::string_view versionCurrent) const;
};

} // namespace lorimel
