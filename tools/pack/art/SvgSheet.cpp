/*
 * Turns an SVG file into drawings that each carry a complete SVG document of their own.
 * ReadSharedDefinitions has to run first for whatever a sheet borrows, as ReadSheet looks up
 * missing ids and variant sets there. ReadSheet picks the sprites, collects the sheet's own
 * definitions and lets a SpriteReader fill one Drawing for each sprite and variant. Errors on the
 * way are rethrown with the file and the sprite's name.
 */
#include "pack/art/SvgSheet.h"

#include "pack/Problems.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace lorimel::pack {
namespace {

/// A picture with a longer side would crowd the others off an atlas page.
constexpr int kLargestSharedSide = 1024;
constexpr int kLargestSide = 4096;

// The returned node points into `document`, which the caller must keep alive while using it.
pugi::xml_node Parse(const SourceFile& file, pugi::xml_document& document)
{
    const std::string text = file.Read();
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        // The parser gives an offset, so the line is the number of line breaks before it plus one.
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw ContentError(file.name, fmt::format("line {}", line), result.description());
    }
    if (!document.child("svg"))
        throw ContentError(file.name, "", "the root element must be <svg>");
    return document.child("svg");
}

// Commas count as spaces, so "0 0 64,32" gives four numbers. Reading stops at the first thing that
// is no number; an empty list means that there was none at the start.
std::vector<float> Numbers(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<float> numbers;
    for (float number = 0; in >> number;)
        numbers.push_back(number);
    return numbers;
}

/// Reads one variant of one sprite.
class SpriteReader {
public:
    SpriteReader(pugi::xml_node sprite, const Variant& variant) : sprite_(sprite), variant_(variant) {}

    // Fills all but the file and the name. The file must be set before, because its placement
    // supplies the default scale.
    void Read(Drawing& drawing, const SvgDefinitions& definitions) const
    {
        const auto [width, height] = Size();
        drawing.scale = Setting("data-scale").empty() ? drawing.file->placement.scale : Values("data-scale", 1)[0];
        // A width of 25 at scale 1.5 becomes 38 pixels. The viewBox below keeps the 25, and
        // preserveAspectRatio="none" stretches the drawing over the rounded size.
        drawing.width = static_cast<int>(std::lround(width * drawing.scale));
        drawing.height = static_cast<int>(std::lround(height * drawing.scale));
        const auto [shorter, longer] = std::minmax(drawing.width, drawing.height);
        if (shorter < 1 || longer > kLargestSide)
            throw std::runtime_error(fmt::format("a side must have 1 to {} pixels; see data-scale", kLargestSide));

        if (!Setting("data-border").empty())
            std::ranges::copy(Values("data-border", drawing.border.size()), drawing.border.begin());
        // Entries 0 and 2 share the width, 1 and 3 the height. They are compared with the size
        // before scaling, so borders are written in the sprite's own units.
        if (drawing.border[0] + drawing.border[2] > width || drawing.border[1] + drawing.border[3] > height)
            throw std::runtime_error("data-border: the borders overlap");
        if (!Setting("data-pivot").empty())
            std::ranges::copy(Values("data-pivot", drawing.pivot.size()), drawing.pivot.begin());
        drawing.repeats = Setting("data-repeat") == "true";
        // A repeating picture is always single. A side of exactly 1024 pixels may still share a
        // page.
        drawing.single = drawing.repeats || Setting("data-single") == "true" || longer > kLargestSharedSide;

        // The blanks must be filled first, as NeededBy looks for ids and references in the
        // finished text.
        const std::string markup = FillBlanks(Markup(sprite_), variant_);
        drawing.svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                        R"( viewBox="0 0 {} {}" preserveAspectRatio="none">{}<defs>{}</defs></svg>)",
                        width, height, markup, definitions.NeededBy(markup, variant_));
    }

private:
    // Width and height count only as a pair; otherwise the last two numbers of the viewBox serve,
    // as in "0 0 64 32" for 64 by 32.
    std::pair<float, float> Size() const
    {
        const std::vector<float> width = Numbers(Own("width"));
        const std::vector<float> height = Numbers(Own("height"));
        if (!width.empty() && !height.empty())
            return {width[0], height[0]};
        if (const std::vector<float> box = Numbers(Own("viewBox")); box.size() == 4)
            return {box[2], box[3]};
        throw std::runtime_error("needs a width and a height");
    }

    std::string Own(const char* name) const { return FillBlanks(sprite_.attribute(name).value(), variant_); }

    // An attribute on the sprite hides the one on its parent, even when it is empty.
    std::string Setting(const char* name) const
    {
        return sprite_.attribute(name) ? Own(name) : sprite_.parent().attribute(name).value();
    }

    /// A short list is repeated: one border serves all sides, and two serve both pairs.
    std::vector<float> Values(const char* name, std::size_t count) const
    {
        std::vector<float> values = Numbers(Setting(name));
        const std::size_t given = values.size();
        // For four numbers, one, two or four may be given; three would not divide evenly.
        if (given == 0 || count % given != 0)
            throw std::runtime_error(fmt::format("{}: expected {} numbers", name, count));
        values.resize(count);
        // Copies may be copied again: "8 4" becomes 8 4 8 4.
        for (std::size_t index = given; index < count; ++index)
            values[index] = values[index - given];
        return values;
    }

    pugi::xml_node sprite_;
    const Variant& variant_;
};

} // namespace

// Here a repeated id is an error, since all sheets draw on the same definitions.
void ReadSharedDefinitions(const SourceFile& file, SvgDefinitions& shared)
{
    pugi::xml_document document;
    const std::vector<std::string> doubles = shared.Collect(Parse(file, document));
    if (!doubles.empty())
        throw ContentError(file.name, doubles.front(), "another shared definition has this id");
}

std::vector<Drawing> ReadSheet(const SourceFile& file, const SvgDefinitions& shared)
{
    pugi::xml_document document;
    const pugi::xml_node root = Parse(file, document);
    std::vector<pugi::xml_node> sprites;
    for (pugi::xml_node child : root.children("svg")) {
        if (!child.attribute("id"))
            continue;
        // Each sprite is drawn in a viewBox that starts at 0 0, where its position on the sheet
        // would push it out of view.
        child.remove_attribute("x");
        child.remove_attribute("y");
        sprites.push_back(child);
    }
    // A file without inner sprites is one sprite as a whole.
    if (sprites.empty())
        sprites.push_back(root);

    // Sprites may reuse an id for their own inner elements: a sprite's own is found before any other.
    SvgDefinitions definitions(&shared);
    definitions.Collect(root);

    std::vector<Drawing> drawings;
    for (const pugi::xml_node sprite : sprites) {
        const std::string name =
            sprite == root ? root.attribute("id").as_string(file.Stem().c_str()) : sprite.attribute("id").value();
        // A sprite's own list of sets replaces that of the root. Without either there is one empty
        // variant, and so one drawing.
        const pugi::xml_node setter = sprite.attribute("data-variants") ? sprite : root;
        try {
            for (const Variant& variant : definitions.Variants(setter.attribute("data-variants").value())) {
                Drawing& drawing = drawings.emplace_back();
                // The drawing keeps a pointer, so the file must outlive the result.
                drawing.file = &file;
                // With a name like "gem_${colour}" each variant gets a name of its own.
                drawing.name = FillBlanks(name, variant);
                SpriteReader(sprite, variant).Read(drawing, definitions);
            }
        } catch (const std::exception& error) {
            throw ContentError(file.name, name, error.what());
        }
    }
    return drawings;
}

} // namespace lorimel::pack
