/*
 * Turns markup into spans, each carrying the look in force where it starts. Read walks the text
 * and tries ReadTag at an opening bracket; what that refuses is kept as plain text. Colours and
 * sizes are stacks, so a closing tag brings back the outer value, while bold is a single flag.
 */
#include "engine/text/StyledText.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace lorimel {

namespace {

constexpr float kLargestScale = 8;

std::string_view Unquoted(std::string_view text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

// The result is relative to the whole text and at most 8: at font size 20, "40" gives 2 and "150%"
// gives 1.5.
std::optional<float> ParseScale(std::string_view value, float fontSize)
{
    const bool percent = value.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - percent));
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!number || !(*number > 0))
        return std::nullopt;
    return std::min(*number / (percent ? 100 : fontSize), kLargestScale);
}

// Tells whether there was a value, so that a tag with a bad one is refused and shown as text.
template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value)
{
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : fontSize_(fontSize) {}

    StyledText Read(std::string_view markup)
    {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ReadTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // The search skips the first character, so a refused bracket is consumed as text
                // and the loop always advances.
                const std::string_view text = markup.substr(0, markup.find('<', 1));
                Append(text);
                markup.remove_prefix(text.size());
            }
        }
        return std::move(spans_);
    }

private:
    bool ReadTag(std::string_view tag)
    {
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without an equals sign the start is capped at the tag's end, which gives an empty value.
        const std::string_view value = Unquoted(tag.substr(std::min(name.size() + 1, tag.size())));
        if (name == "color")
            return Push(colors_, Color::Parse(value));
        if (name == "size")
            return Push(scales_, ParseScale(value, fontSize_));

        // A closing tag with nothing open is still swallowed: its empty stack shrinks by 0.
        if (name == "sprite" && !value.empty())
            spans_.emplace_back(Look()).sprite = value;
        else if (tag == "br")
            Append("\n");
        else if (tag == "b" || tag == "/b")
            bold_ = tag == "b";
        else if (tag == "/color")
            colors_.resize(colors_.size() - !colors_.empty());
        else if (tag == "/size")
            scales_.resize(scales_.size() - !scales_.empty());
        else
            return false;
        return true;
    }

    TextSpan Look() const
    {
        return {.color = colors_.empty() ? std::nullopt : std::optional{colors_.back()},
                .scale = scales_.empty() ? 1 : scales_.back(),
                .bold = bold_};
    }

    void Append(std::string_view text) { spans_.emplace_back(Look()).text = text; }

    float fontSize_;
    StyledText spans_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    bool bold_ = false;
};

} // namespace

StyledText ParseMarkup(std::string_view markup, float fontSize)
{
    return MarkupReader{fontSize}.Read(markup);
}

} // namespace lorimel
