#pragma once

namespace lorimel::inspection {

/// Put on a field (`TypeTools::Annotate`), a mark chooses its visualizer whatever the field's type.
struct IMark {
    virtual ~IMark() = default;
};

/// An integer that holds seconds since 1970-01-01 UTC.
struct UnixTimestampAttribute final : IMark {};

} // namespace lorimel::inspection
