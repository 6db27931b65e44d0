/*
 * Checks that Application::HomeFolder follows HOME when it is an absolute path and otherwise falls
 * back on the passwd entry of the effective user. Each case changes the variable through a scoped
 * object, which restores it before the next case.
 */
#include "engine/host/Application.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace lorimel {
namespace {

/// Sets HOME, or takes it away, for as long as it lives.
class HomeVariable {
public:
    explicit HomeVariable(const char* value)
    {
        // The value is copied because setenv may invalidate the pointer. An empty optional means
        // HOME was unset, which differs from an empty string.
        if (const char* old = std::getenv("HOME"))
            old_ = old;
        if (value)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
    }
    ~HomeVariable()
    {
        if (old_)
            ::setenv("HOME", old_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    std::optional<std::string> old_;
};

TEST(HomeFolderTest, ComesFromThePasswdEntryWhenHomeIsUnsetOrRelative)
{
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // Copied at once, as a later getpwuid may overwrite the entry.
    const std::filesystem::path own = user->pw_dir;
    const std::filesystem::path here = std::filesystem::current_path();

    struct Case {
        const char* home;
        std::filesystem::path expected;
    };
    const Case kCases[] = {
        {nullptr, own},
        {"", own},
        {"relative/home", own},
        {"/srv/elsewhere", "/srv/elsewhere"},
    };
    for (const Case& test : kCases) {
        const HomeVariable home{test.home};
        const std::filesystem::path found = Application::HomeFolder();
        EXPECT_EQ(found, test.expected) << (test.home ? test.home : "unset");
        EXPECT_TRUE(found.is_absolute());
        // An empty HOME made absolute would give the working directory.
        EXPECT_NE(found, here);
    }
}

} // namespace
} // namespace lorimel
