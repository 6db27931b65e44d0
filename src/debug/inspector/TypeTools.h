#pragma once

#include "debug/inspector/Marks.h"

#include <memory>
#include <string>
#include <vector>

namespace lorimel {
struct Field;
}

namespace lorimel::inspection {

/// What the inspector needs to know of types beyond their descriptions.
class TypeTools {
public:
    static void Annotate(const Field& field, std::unique_ptr<const IMark> mark);
    /// Null for a field without a mark.
    static const IMark* GetAttribute(const Field& field);

    /// By value when every key is a whole number, else by text.
    static void TrySort(std::vector<std::string>& keys);
};

} // namespace lorimel::inspection
