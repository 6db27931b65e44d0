#include "app/StartFailure.h"

#include "engine/host/MessageBox.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>

namespace lorimel {
namespace {

constexpr std::size_t kBoxColumns = 72;

StartFailure::Box& TheBox()
{
    static StartFailure::Box box = ShowMessageBox;
    return box;
}

/// A box draws each line as it comes, however wide: each sentence starts a line, and a long one is broken at spaces.
std::string InLines(const std::string& message)
{
    std::string lines;
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t space = message.find(' ', start);
        const std::size_t end = space == std::string::npos ? message.size() : space;
        const std::string_view word{message.data() + start, end - start};
        if (column > 0 && (column + 1 + word.size() > kBoxColumns || lines.ends_with('.'))) {
            lines += '\n';
            column = 0;
        } else if (column > 0) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
        start = end + 1;
    }
    return lines;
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
    TheBox()(kTitle, InLines(message));
}

StartFailure::Box StartFailure::SetBox(Box box)
{
    return std::exchange(TheBox(), std::move(box));
}

} // namespace lorimel
