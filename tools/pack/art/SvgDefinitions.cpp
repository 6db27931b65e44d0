/*
 * Gathers reusable pieces of SVG and works out which of them a drawing needs. Collect files style
 * sheets, variant sets and elements with an id as text, with their blanks still open. NeededBy
 * then follows references from a drawing's markup and fills the blanks of each piece it adds. Own
 * definitions win over shared ones in both look-ups.
 */
#include "pack/art/SvgDefinitions.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <set>
#include <sstream>

namespace lorimel::pack {
namespace {

/// Moves a "#RRGGBB" colour a percentage of the way to white, or to black for a negative one.
std::string Shade(const std::string& colour, int percent)
{
    // With the length fixed at seven, the loop below reads exactly three pairs of digits.
    if (colour.size() != 7 || colour[0] != '#')
        throw std::runtime_error("only a #RRGGBB colour can be shaded, not \"" + colour + "\"");
    // From #808080, +50 gives #C0C0C0 (128 goes halfway to 255, 191.5, rounded to 192) and -50
    // gives #404040. Anything beyond 100 percent stops at pure white or black.
    const double goal = percent > 0 ? 255 : 0;
    std::string shaded = "#";
    for (std::size_t at = 1; at < colour.size(); at += 2) {
        const double channel = std::stoi(colour.substr(at, 2), nullptr, 16);
        shaded +=
            fmt::format("{:02X}", std::lround(std::lerp(channel, goal, std::min(std::abs(percent), 100) / 100.0)));
    }
    return shaded;
}

/// The texts that follow each `opening` in the markup, up to a closing quote or bracket.
void FindAfter(const std::string& markup, std::string_view opening, std::vector<std::string>& found)
{
    // The search resumes behind the opening just found, so the loop moves on even when the text
    // after it is empty.
    for (std::size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
        at += opening.size();
        found.push_back(markup.substr(at, markup.find_first_of("\"')", at) - at));
    }
}

} // namespace

std::string FillBlanks(std::string text, const Variant& variant)
{
    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        // Without a closing brace this takes the rest of the text; the check below then throws,
        // and its message is cut at the first quote to stay short.
        const std::string blank = text.substr(open + 2, close - open - 2);
        // The first plus or minus ends the name: "${tint-20}" is the value of "tint", shaded 20
        // percent towards black. A name with a hyphen can therefore not be used in a blank.
        const std::size_t sign = blank.find_first_of("+-");
        const auto value = variant.find(blank.substr(0, sign));
        if (close == std::string::npos || value == variant.end())
            throw std::runtime_error("no variant gives a value to ${" + blank.substr(0, blank.find('"')) + "}");
        const std::string filled =
            sign == std::string::npos ? value->second : Shade(value->second, std::stoi(blank.substr(sign)));
        text.replace(open, close - open + 1, filled);
        // Skips the inserted value, so a "${" inside a value is not filled again and cannot loop
        // forever.
        open += filled.size();
    }
    return text;
}

std::string Markup(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Goes through the tree depth first. An element is stored with all its content, and its
// descendants with ids are stored again on their own, so either can be referred to. For a repeated
// id the first element stays.
std::vector<std::string> SvgDefinitions::Collect(pugi::xml_node node)
{
    std::vector<std::string> doubles;
    for (const pugi::xml_node child : node.children()) {
        const std::string_view tag = child.name();
        const std::string id = child.attribute("id").value();
        if (tag == "style") {
            styles_ += Markup(child);
        } else if (tag == "variants") {
            if (variants_.contains(id))
                doubles.push_back(id);
            for (const pugi::xml_node entry : child.children("variant")) {
                // A repeated set is reported but still grows by the new entries.
                Variant& variant = variants_[id].emplace_back();
                for (const pugi::xml_attribute value : entry.attributes())
                    variant[value.name()] = value.value();
            }
        } else {
            if (!id.empty() && !elements_.emplace(id, Markup(child)).second)
                doubles.push_back(id);
            const std::vector<std::string> inner = Collect(child);
            doubles.insert(doubles.end(), inner.begin(), inner.end());
        }
    }
    return doubles;
}

// Expects markup whose blanks are filled already, and returns only what must be added to it.
std::string SvgDefinitions::NeededBy(const std::string& markup, const Variant& variant) const
{
    std::set<std::string> present;
    std::vector<std::string> wanted;
    const auto scan = [&](const std::string& text) {
        std::vector<std::string> ids;
        FindAfter(text, " id=\"", ids);
        // Nested ids count as present too, so an element that came along inside another is not
        // added twice, and circular references come to an end.
        present.insert(ids.begin(), ids.end());
        for (const std::string_view opening : {"url(#", "url('#", "href=\"#"})
            FindAfter(text, opening, wanted);
    };

    // Shared styles come first, since in CSS the later of two equally specific rules wins.
    std::string needed = FillBlanks((shared_ ? shared_->styles_ : "") + styles_, variant);
    scan(needed);
    scan(markup);
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (present.contains(id))
            continue;
        const std::string* element = FindElement(id);
        if (!element)
            throw std::runtime_error("nothing has the id #" + id);
        const std::string filled = FillBlanks(*element, variant);
        scan(filled);
        needed += filled;
    }
    return needed;
}

// Each name multiplies the list: sets of 2 and 3 variants give 6, with the last named set changing
// fastest. An unknown name throws.
std::vector<Variant> SvgDefinitions::Variants(const std::string& setNames) const
{
    std::vector<Variant> combinations(1);
    std::istringstream names(setNames);
    for (std::string name; names >> name;) {
        std::vector<Variant> extended;
        for (const Variant& known : combinations) {
            for (Variant variant : FindVariants(name)) {
                // Insert keeps existing keys, so the later named set wins where two sets give the
                // same key.
                variant.insert(known.begin(), known.end());
                extended.push_back(std::move(variant));
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

const std::string* SvgDefinitions::FindElement(const std::string& id) const
{
    if (const auto found = elements_.find(id); found != elements_.end())
        return &found->second;
    return shared_ ? shared_->FindElement(id) : nullptr;
}

// A set found here hides a shared one of the same name; the two are not merged.
const std::vector<Variant>& SvgDefinitions::FindVariants(const std::string& name) const
{
    if (const auto found = variants_.find(name); found != variants_.end())
        return found->second;
    if (!shared_)
        throw std::runtime_error("there are no variants called \"" + name + "\"");
    return shared_->FindVariants(name);
}

} // namespace lorimel::pack
