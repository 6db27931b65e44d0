/*
 * Collects the string literals of C++ sources, each with its file, its line and the name of the
 * function whose bracket it directly follows. Reader goes through the text once without parsing
 * it: comments, characters and numbers are passed over so that quotes inside them open no string.
 * A name is held in word_, moves to callee_ at an opening bracket and is handed to the literal by
 * Keep, unless something else comes between. The overload for a folder does this for its .cpp and
 * .h files and joins the results.
 */
#include "pack/checks/CodeStrings.h"

#include "engine/core/Files.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace lorimel::pack {
namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char can have
// outside ASCII.
bool IsWordLetter(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Walks one file, keeping count of its lines.
class Reader {
public:
    // Keeps a view and a reference, so source and file must outlive the reader.
    Reader(std::string_view source, const std::string& file) : source_{source}, file_{file} {}

    std::vector<CodeString> ReadAll()
    {
        while (at_ < source_.size()) {
            const char letter = source_[at_];
            // Comments come before the quotes, as the apostrophe in a comment's "don't" would
            // otherwise open a character. They leave word_ and callee_ alone, so a literal after a
            // comment still gets its callee.
            if (Ahead("//")) {
                SkipPast("\n");
            } else if (Ahead("/*")) {
                SkipPast("*/");
            } else if (letter == '"') {
                ReadQuoted();
            } else if (letter == '\'') {
                // Passed over as a whole, because '"' would otherwise start a string.
                SkipQuoted('\'');
                callee_.clear();
                word_.clear();
            } else if (std::isdigit(static_cast<unsigned char>(letter))) {
                // Takes in digit separators, as in 1'000.
                while (at_ < source_.size() &&
                       (IsWordLetter(source_[at_]) || source_[at_] == '\'' || source_[at_] == '.'))
                    ++at_;
                word_.clear();
            } else if (IsWordLetter(letter)) {
                ReadWord();
            } else {
                Step();
                if (letter == '(') {
                    // At the bracket of GetLocalKey("NAME") the word becomes the callee. A bracket
                    // with no name before it leaves the callee empty.
                    callee_ = std::exchange(word_, {});
                } else if (!std::isspace(static_cast<unsigned char>(letter))) {
                    // Other signs break the link: in f("a", "b") only "a" has the callee f.
                    callee_.clear();
                    word_.clear();
                }
            }
        }
        return std::move(found_);
    }

private:
    bool Ahead(std::string_view text) const { return source_.substr(at_).starts_with(text); }

    void Step()
    {
        // Lines are counted only here, so a move that may cross a newline has to go step by step.
        if (source_[at_++] == '\n')
            ++line_;
    }

    void SkipPast(std::string_view end)
    {
        // If the end never comes, the reader stops at the end of the source.
        while (at_ < source_.size() && !Ahead(end))
            Step();
        for (std::size_t i = 0; i < end.size() && at_ < source_.size(); ++i)
            Step();
    }

    void SkipQuoted(char quote)
    {
        // The first step passes the opening quote, and a backslash takes the next character with
        // it, so \" does not close the string. A newline ends the search too, which keeps an
        // unclosed quote from swallowing the lines after it.
        for (Step(); at_ < source_.size() && source_[at_] != quote && source_[at_] != '\n'; Step()) {
            if (source_[at_] == '\\')
                Step();
        }
        if (at_ < source_.size())
            Step();
    }

    void ReadWord()
    {
        const std::size_t start = at_;
        while (at_ < source_.size() && IsWordLetter(source_[at_]))
            ++at_;
        const std::string_view word = source_.substr(start, at_ - start);
        const bool quoteFollows = at_ < source_.size() && source_[at_] == '"';
        // The raw prefixes R, LR, uR, UR and u8R all end in R and have at most three letters.
        if (quoteFollows && word.ends_with('R') && word.size() <= 3) {
            ReadRaw();
        } else if (quoteFollows && (word == "u8" || word == "L" || word == "u" || word == "U")) {
            // The prefix is not stored as a word, so in f(u"a") the literal still gets the callee
            // f.
            ReadQuoted();
        } else {
            word_ = word;
            callee_.clear();
        }
    }

    void ReadQuoted()
    {
        // Taken before the skip, so that the report names the line where the literal begins.
        const int line = line_;
        const std::size_t start = at_ + 1;
        SkipQuoted('"');
        // One back from at_ is the closing quote: for "ab" at place 0, start is 1, at_ ends at 4
        // and two letters are kept. The max covers a lone quote at the end of the source. Escapes
        // stay as they are written.
        const std::size_t end = std::max(start, at_ - 1);
        Keep(line, source_.substr(start, end - start));
    }

    /// R"tag( ... )tag"
    void ReadRaw()
    {
        const int line = line_;
        const std::size_t open = source_.find('(', at_);
        if (open == std::string_view::npos) {
            at_ = source_.size();
            return;
        }
        // The tag between the quote and the bracket is part of the ending: R"x( closes only at
        // )x", so quotes and brackets within the text do no harm.
        const std::string close = ")" + std::string{source_.substr(at_ + 1, open - at_ - 1)} + "\"";
        at_ = open + 1;
        const std::size_t start = at_;
        SkipPast(close);
        Keep(line, source_.substr(start, std::max(start, at_ - close.size()) - start));
    }

    void Keep(int line, std::string_view text)
    {
        // The callee is handed over and emptied, so of two literals side by side only the first
        // has it.
        found_.push_back({file_, line, std::string{text}, std::exchange(callee_, {})});
        word_.clear();
    }

    std::string_view source_;
    const std::string& file_;
    std::size_t at_ = 0;
    int line_ = 1;
    /// The last name read, and the one that opened the bracket that the reader is in now, if nothing came after it.
    std::string word_;
    std::string callee_;
    std::vector<CodeString> found_;
};

} // namespace

std::vector<CodeString> ReadCodeStrings(std::string_view source, const std::string& file)
{
    return Reader{source, file}.ReadAll();
}

std::vector<CodeString> ReadCodeStrings(const std::filesystem::path& folder)
{
    std::filesystem::path root = folder.lexically_normal();
    // A path such as "game/src/" has no file name after its last slash. Its parent "game/src" has,
    // so the names in the reports begin with "src/".
    if (!root.has_filename())
        root = root.parent_path();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            files.push_back(entry.path());
    }
    // The iterator gives files in no fixed order; sorting keeps the literals in the same order
    // from run to run.
    std::ranges::sort(files);

    std::vector<CodeString> strings;
    for (const std::filesystem::path& file : files) {
        const std::string name = (root.filename() / file.lexically_relative(folder)).generic_string();
        const std::string source = ReadFile(file).value();
        std::ranges::move(ReadCodeStrings(source, name), std::back_inserter(strings));
    }
    return strings;
}

} // namespace lorimel::pack
