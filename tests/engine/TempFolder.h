/*
 * Ties a uniquely named folder under the system's temporary directory to the life of one object,
 * which cannot be copied, so that only one destructor removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace lorimel {

/// A fresh folder, removed with all that is in it when this goes.
class TempFolder {
public:
    TempFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "lorimel-test-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so name is a real path only after
        // this call.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder()
    {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace lorimel
