/*
 * Turns problems into lines of text and keeps them in a set behind a mutex, so that repeats are
 * listed once and threads do not affect the order.
 */
#include "pack/Problems.h"

namespace lorimel::pack {

ContentError::ContentError(const std::string& file, const std::string& field, const std::string& reason)
    : std::runtime_error("content/" + file + ": " + (field.empty() ? "" : field + ": ") + reason)
{
}

void Problems::Report(const std::string& file, const std::string& field, const std::string& reason)
{
    Add(ContentError(file, field, reason));
}

void Problems::ReportCode(const std::string& where, const std::string& reason)
{
    const std::scoped_lock lock(mutex_);
    lines_.insert(where + ": " + reason);
}

void Problems::Catch(const std::string& file, const std::function<void()>& work)
{
    try {
        // ContentError must be caught first: it is a std::exception too, and the second handler
        // would put another file name before its text.
        work();
    } catch (const ContentError& error) {
        Add(error);
    } catch (const std::exception& error) {
        Report(file, "", error.what());
    }
}

void Problems::Add(const ContentError& error)
{
    const std::scoped_lock lock(mutex_);
    lines_.insert(error.what());
}

} // namespace lorimel::pack
