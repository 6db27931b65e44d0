/// The tag that says where an inventory change or an analytics event happened.
#pragma once

#include "gamedata/inventory/AubrellPos.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lorimel {

struct AubrellPosData {
    using Param = std::variant<int, float, bool, std::string>;

    static constexpr std::size_t param_data1 = 0;
    static constexpr std::size_t param_data2 = 1;
    static constexpr std::size_t param_data3 = 2;
    static constexpr std::size_t param_data4 = 3;

    AubrellPosData() = default;
    /// Not explicit: a bare position serves wherever a tag is wanted.
    AubrellPosData(AubrellPos pos, std::vector<Param> params = {}) : m_Pos{pos}, m_Params{std::move(params)} {}

    /// A parameter as analytics records hold it; empty when the caller passed fewer.
    std::string ParamText(std::size_t index) const;

    /// A parameter of type T, or `fallback` when it is missing or of another type.
    template <class T>
    T ParamOr(std::size_t index, T fallback) const
    {
        const T* value = index < m_Params.size() ? std::get_if<T>(&m_Params[index]) : nullptr;
        return value ? *value : fallback;
    }

    AubrellPos m_Pos{};
    std::vector<Param> m_Params;
    std::string extraData;
    std::function<void()> m_Callback;
};

} // namespace lorimel
