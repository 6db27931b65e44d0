#include "app/StartFailure.h"

#include "engine/host/MessageBox.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <utility>

namespace lorimel {
namespace {

StartFailure::Box& TheBox()
{
    static StartFailure::Box box = ShowMessageBox;
    return box;
}

} // namespace

int StartFailure::Guard(const std::function<int()>& play)
{
    try {
        return play();
    } catch (const std::exception& error) {
        Tell(error.what());
    } catch (...) {
        Tell("Something unexpected went wrong. Please start the game again.");
    }
    return EXIT_FAILURE;
}

void StartFailure::Tell(const std::string& message)
{
    fmt::print(stderr, "{}\n", message);
    std::fflush(stderr);
    TheBox()(kTitle, message);
}

StartFailure::Box StartFailure::SetBox(Box box)
{
    return std::exchange(TheBox(), std::move(box));
}

} // namespace lorimel
