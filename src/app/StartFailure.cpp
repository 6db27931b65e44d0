#include "app/StartFailure.h"

#include "engine/host/MessageBox.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

namespace lorimel {
namespace {

StartFailure::Box& TheBox()
{
    static StartFailure::Box box = ShowMessageBox;
    return box;
}

/// The pieces of a word, none longer than a line: a long path is broken after its slashes, and only a step longer than
/// a line within it.
std::vector<std::string_view> Pieces(std::string_view word)
{
    std::vector<std::string_view> pieces;
    while (word.size() > StartFailure::kBoxColumns) {
        std::size_t cut = word.rfind('/', StartFailure::kBoxColumns - 1);
        cut = cut == std::string_view::npos || cut == 0 ? StartFailure::kBoxColumns : cut + 1;
        pieces.push_back(word.substr(0, cut));
        word.remove_prefix(cut);
    }
    pieces.push_back(word);
    return pieces;
}

/// A box draws each line as it comes, however wide: each sentence starts a line, a long one is broken at spaces, and a
/// word too long for a line, such as a path, is broken within, so that all of it can be read on any screen.
std::string InLines(const std::string& message)
{
    std::string lines;
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t space = message.find(' ', start);
        const std::size_t end = space == std::string::npos ? message.size() : space;
        const std::vector<std::string_view> pieces = Pieces({message.data() + start, end - start});
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const std::string_view piece = pieces[index];
            const bool continues = index > 0;
            if (column > 0 &&
                (continues || column + 1 + piece.size() > StartFailure::kBoxColumns || lines.ends_with('.'))) {
                lines += '\n';
                column = 0;
            } else if (column > 0) {
                lines += ' ';
                ++column;
            }
            lines += piece;
            column += piece.size();
        }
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
