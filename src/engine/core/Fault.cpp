/*
 * Turns a caught exception into a counted, logged message, and builds the text for the use of an
 * empty reference from its type and its callers. The latest message and the count live in one
 * shared record.
 */
#include "engine/core/Fault.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

namespace lorimel {

namespace {

struct FaultRecord {
    int count = 0;
    std::string lastMessage;
};

std::string DescribeCurrentException()
{
    try {
        // Rethrown only to learn its type, so an exception must be in flight; with none, this ends
        // the process.
        throw;
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", PlainName(typeid(error)), error.what());
    } catch (...) {
        return "an exception of unknown type";
    }
}

/// The innermost callers as offsets into the program, which `addr2line -Cfie PROGRAM` turns into lines.
std::string CallerOffsets()
{
    constexpr int kDepth = 8;
    constexpr int kOwnFrames = 2;
    void* frames[kDepth];
    const int count = backtrace(frames, kDepth);
    // One allocation holds the array and its strings, so a single free releases both. On failure
    // it is null, and the loop below does not run.
    const std::unique_ptr<char*, decltype(&std::free)> symbols{backtrace_symbols(frames, count), std::free};
    std::string offsets;
    for (int i = kOwnFrames; symbols && i < count; ++i) {
        const std::string_view symbol = symbols.get()[i];
        // From "game(+0x1a2b) [0x55]" this keeps "0x1a2b"; a frame that names a function before
        // the plus is left out.
        if (const auto start = symbol.find("(+"); start != symbol.npos)
            offsets += fmt::format(" {}", symbol.substr(start + 2, symbol.find(')', start) - start - 2));
    }
    return offsets;
}

} // namespace

void NullReference::Throw(const char* where)
{
    const std::string_view signature = where;
    // Keeps the bracketed template arguments that end the signature; without a bracket, the min
    // makes this empty rather than out of range.
    const std::string_view type = signature.substr(std::min(signature.rfind('['), signature.size()));
    throw NullReference(fmt::format("used an empty or destroyed reference {} at{}", type, CallerOffsets()));
}

void Faults::ReportCurrent()
{
    FaultRecord& record = Immortal<FaultRecord>();
    ++record.count;
    record.lastMessage = DescribeCurrentException();
    Log::Error("{}", record.lastMessage);
}

int Faults::Count()
{
    return Immortal<FaultRecord>().count;
}

const std::string& Faults::LastMessage()
{
    return Immortal<FaultRecord>().lastMessage;
}

std::string PlainName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string_view full = demangled ? demangled.get() : type.name();
    // Searching back from the first "<" spares scopes within template arguments: "a::B<c::D>"
    // gives "B<c::D>".
    const auto scope = full.rfind("::", full.find('<'));
    return std::string{scope == full.npos ? full : full.substr(scope + 2)};
}

} // namespace lorimel
