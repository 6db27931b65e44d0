#include "engine/host/DataFolderLock.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace lorimel {
namespace {

TEST(DataFolderLock, KeepsASecondCopyOutUntilTheFirstEnds)
{
    const auto folder = std::filesystem::temp_directory_path() / ("lorimel-lock-" + std::to_string(::getpid()));
    {
        const DataFolderLock first(folder);
        EXPECT_THAT([&] { DataFolderLock{folder}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        EXPECT_THAT([&] { DataFolderLock{folder / "lock" / "below-a-file"}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be used")));
    }
    EXPECT_NO_THROW(DataFolderLock{folder});
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace lorimel
