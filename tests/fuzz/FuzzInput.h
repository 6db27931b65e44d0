/// What the fuzz targets share: a reader that takes choices and texts off the front of an input.
#pragma once

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace lorimel::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    /// 0 once the input has run out.
    std::uint8_t Byte()
    {
        if (rest_.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    /// One of `count` choices.
    std::size_t Choice(std::size_t count) { return count == 0 ? 0 : Byte() % count; }

    /// Up to the next line feed, which is dropped.
    std::string_view Line()
    {
        const std::size_t end = std::min(rest_.find('\n'), rest_.size());
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return line;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

/// The targets' code logs what it refuses, which would bury the fuzzer's own report. LORIMEL_FUZZ_LOG=1 keeps the log,
/// for looking into one input.
inline void SilenceLog()
{
    if (!std::getenv("LORIMEL_FUZZ_LOG")) {
        Log::SetHandler([](LogLevel, std::string_view) {});
        google::protobuf::SetLogHandler(nullptr);
    }
}

/// An exception that reached the engine is a finding, like a sanitizer's report.
inline void RequireNoFault(const char* what)
{
    if (Faults::Count() == 0)
        return;
    std::fprintf(stderr, "%s: an exception reached the engine: %s\n", what, Faults::LastMessage().c_str());
    std::abort();
}

/// A property of the code that the input broke.
[[noreturn]] inline void Broken(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace lorimel::fuzz
