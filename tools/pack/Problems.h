#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace lorimel::pack {

/// Something wrong in a content file. It reads "file: field: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& field, const std::string& reason);
};

/// Gathers what is wrong with the content, from any thread, so that one run reports all of it.
class Problems {
public:
    void Report(const std::string& file, const std::string& field, const std::string& reason);
    /// Something in the game's code that the content lacks, at "src/file.cpp:line".
    void ReportCode(const std::string& where, const std::string& reason);

    /// Runs the work and reports what it throws; an exception that names no file is laid at `file`.
    void Catch(const std::string& file, const std::function<void()>& work);

    const std::set<std::string>& All() const { return lines_; }

private:
    void Add(const ContentError& error);

    std::mutex mutex_;
    std::set<std::string> lines_;
};

} // namespace lorimel::pack
