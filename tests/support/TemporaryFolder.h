/*
 * Makes a folder with a unique name under the system's temporary directory and removes it with its
 * contents when the object goes.
 */
#pragma once

#include "engine/core/Files.h"

#include <cstdlib>
#include <stdexcept>

namespace lorimel {

/// A fresh folder that goes with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "lorimel-test-XXXXXX";
        // Replaces the six X's in place, so the text must be writable, and then holds the real
        // name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }

    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        // Taking the error keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    void Write(const std::filesystem::path& name, std::string_view bytes) const
    {
        if (!WriteFile(path_ / name, bytes))
            throw std::runtime_error("cannot write " + name.string());
    }

private:
    std::filesystem::path path_;
};

} // namespace lorimel
