#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace lorimel {

/// Thrown on using an empty look-up result or a handle whose object is gone.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;

    /// `where` is the signature of the operator that found nothing; it names the type.
    [[noreturn]] static void Throw(const char* where);
};

/// Exceptions that reached the engine. Each is logged, and the frame goes on.
class Faults {
public:
    /// Logs the exception being handled. Call inside a catch block.
    static void ReportCurrent();

    /// How many have been reported; the driver and the tests fail a run in which this rises.
    static int Count();
    static const std::string& LastMessage();
};

/// Runs game code on the engine's behalf: an exception is reported instead of passed on. False when one was.
template <class Action>
bool Guard(Action&& action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Faults::ReportCurrent();
        return false;
    }
}

/// A class's name as written in the source, without namespaces or enclosing classes.
std::string PlainName(const std::type_info& type);

} // namespace lorimel
