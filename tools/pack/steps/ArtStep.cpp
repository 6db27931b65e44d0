/*
 * Turns SVG drawings into packed textures, sprites and atlas lists. Drawings are grouped by the
 * path they are placed under and laid out on pages; those of pages not yet cached are rasterised
 * in parallel, and then each page is composed from the cached pixels. Cache keys nest: a drawing's
 * inputs are part of its outline's key and, hashed, of its page's key. Pages and cells hold
 * pointers into the list of drawings, which must stay put until `Pack` ends.
 */
#include "pack/steps/ArtStep.h"

#include "engine/assets/PictureFormats.h"
#include "engine/assets/PixelCodec.h"
#include "pack/Content.h"
#include "pack/Parallel.h"
#include "pack/art/AtlasLayout.h"
#include "pack/art/Outline.h"
#include "pack/art/Picture.h"
#include "pack/art/SvgSheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace lorimel::pack {
namespace {

/// Raise it when the same drawing would now give other pixels.
constexpr int kArtVersion = 1;
/// Raise it when the same pixels would now give another outline.
constexpr int kOutlineVersion = 6;
constexpr std::string_view kSharedEnding = ".defs.svg";
constexpr const char* kAtlasFolder = "SpriteAtlas/";

struct Page {
    std::string path;
    AtlasPage layout;
    /// What its pixels depend on.
    std::string inputs;
};

std::vector<Drawing> ReadDrawings(Content& content)
{
    SvgDefinitions shared;
    // Shared definitions have to be complete before the sheets are read, because the parallel
    // reads below all use them.
    for (const SourceFile* file : content.sources.Find("art/", kSharedEnding))
        content.problems.Catch(file->name, [&] { ReadSharedDefinitions(*file, shared); });

    std::vector<const SourceFile*> files = content.sources.Find("art/", ".svg");
    std::erase_if(files, [](const SourceFile* file) { return file->name.ends_with(kSharedEnding); });
    // One slot for each file lets the threads write without a lock, and keeps the drawings in file
    // order whichever thread finishes first.
    std::vector<std::vector<Drawing>> sheets(files.size());
    ParallelFor(files.size(), [&](std::size_t index) {
        content.problems.Catch(files[index]->name, [&] {
            sheets[index] = ReadSheet(*files[index], shared);
            // Has to precede any use of `InputsOf`, whose key covers the text that comes back from
            // here.
            for (Drawing& drawing : sheets[index])
                drawing.svg = content.WithModelPictures(std::move(drawing.svg));
        });
    });

    std::vector<Drawing> drawings;
    for (std::vector<Drawing>& sheet : sheets)
        std::ranges::move(sheet, std::back_inserter(drawings));
    return drawings;
}

// Holds what the pixels depend on, and so serves as the cache key. Scale, pivot and border are
// left out: they change the sprite but not its pixels.
std::string InputsOf(const Drawing& drawing)
{
    return fmt::format("drawing {} {}x{} {}", kArtVersion, drawing.width, drawing.height, drawing.svg);
}

std::string Rasterise(const Drawing& drawing, const PackCache& cache)
{
    return cache.Get(InputsOf(drawing), [&] {
        try {
            Picture picture = Picture::FromSvg(drawing.svg, drawing.width, drawing.height);
            picture.Bleed();
            return PixelCodec::Encode(picture.pixels, picture.width);
        } catch (const std::runtime_error& error) {
            throw ContentError(drawing.file->name, drawing.name, error.what());
        }
    });
}

/// Sliced and repeated drawings show whole rectangles of them.
Outline OutlineOf(const Drawing& drawing, const PackCache& cache)
{
    if (drawing.repeats || drawing.border != std::array<float, 4>{})
        return {};
    // The key contains the drawing's inputs, so raising `kArtVersion` renews the outlines as well.
    // The pixels are asked for only inside the maker, so a cached outline needs no drawing at all.
    const std::string stored = cache.Get(fmt::format("outline {} {}", kOutlineVersion, InputsOf(drawing)), [&] {
        Picture picture = Picture::Blank(drawing.width, drawing.height);
        PixelCodec::Decode(Rasterise(drawing, cache), picture.pixels, picture.width);
        const Outline outline = Outline::Of(picture);
        ByteWriter writer;
        writer.WriteArray(outline.points);
        writer.WriteArray(outline.triangles);
        return writer.Take();
    });
    ByteReader reader(stored);
    Outline outline;
    outline.points = reader.ReadArray<std::array<float, 2>>();
    outline.triangles = reader.ReadArray<std::uint16_t>();
    return outline;
}

std::string Compose(const AtlasPage& layout, const PackCache& cache)
{
    Picture page = Picture::Blank(layout.width, layout.height);
    for (const auto& [drawing, left, top] : layout.cells) {
        Picture picture = Picture::Blank(drawing->width, drawing->height);
        PixelCodec::Decode(Rasterise(*drawing, cache), picture.pixels, picture.width);
        page.Paste(picture, left, top, layout.margin);
    }
    page.Flip();
    return PixelCodec::Encode(page.pixels, page.width);
}

// Hashes each drawing's inputs to keep the key short, as they contain the whole SVG text.
// Positions and margin belong in the key because the same drawings laid out otherwise give another
// page. A single drawing's page takes that drawing's own path; others are numbered from 0 within
// their folder.
Page DescribePage(const std::string& folder, AtlasPage layout, std::size_t number)
{
    const Drawing& first = *layout.cells.front().drawing;
    std::string inputs = fmt::format("page {} {}x{}", layout.margin, layout.width, layout.height);
    for (const auto& [drawing, left, top] : layout.cells)
        inputs += fmt::format(" {},{} {}", left, top, HashOf(InputsOf(*drawing)));
    return {first.single ? first.file->PathOf(first.name) : fmt::format("{}/page.{}", folder, number),
            std::move(layout), std::move(inputs)};
}

void AddPage(const Page& page, Content& content)
{
    const AtlasPage& layout = page.layout;
    const Drawing& first = *layout.cells.front().drawing;
    for (const auto& [drawing, left, top] : layout.cells) {
        // Cells count from the top, sprites from the bottom: on a page 256 high, a drawing 40 high
        // with its top at 10 gets 206. `Compose` flips the pixels to match.
        const StoredSprite::Geometry geometry{left,           layout.height - top - drawing->height,
                                              drawing->width, drawing->height,
                                              drawing->scale, drawing->pivot,
                                              drawing->border};
        const SourceFile& file = *drawing->file;
        StoredSprite sprite{page.path, geometry};
        // If the outline fails, the problem is reported and the sprite is still added, without
        // one.
        content.problems.Catch(file.name, [&] {
            Outline outline = OutlineOf(*drawing, content.cache);
            sprite.outline = std::move(outline.points);
            sprite.triangles = std::move(outline.triangles);
        });
        content.Add(file, {file.PathOf(drawing->name), kSpriteKind}, sprite.Serialize());
    }
    std::string pixels;
    // A page that fails is reported and its texture still added, with empty pixels.
    content.problems.Catch(first.file->name, [&] {
        pixels = content.cache.Get(page.inputs, [&] { return Compose(layout, content.cache); });
    });
    content.Add(*first.file, {page.path, kTextureKind},
                StoredTexture{layout.width, layout.height, first.repeats, pixels}.Serialize());
}

void AddAtlas(const std::vector<const Drawing*>& drawings, Content& content)
{
    const SourceFile& file = *drawings.front()->file;
    ByteWriter paths;
    for (const Drawing* drawing : drawings)
        paths.WriteText(drawing->file->PathOf(drawing->name));
    content.Add(file, {kAtlasFolder + file.placement.path, kAtlasKind}, paths.Take());
}

} // namespace

void ArtStep::Pack(Content& content)
{
    const std::vector<Drawing> drawings = ReadDrawings(content);
    std::map<std::string, std::vector<const Drawing*>> folders;
    for (const Drawing& drawing : drawings)
        folders[AssetPath::Key(drawing.file->placement.path)].push_back(&drawing);

    std::vector<Page> pages;
    for (const auto& [folder, members] : folders) {
        AddAtlas(members, content);
        std::size_t number = 0;
        for (AtlasPage& layout : LayOutPages(members))
            pages.push_back(DescribePage(folder, std::move(layout), number++));
    }

    // Drawing is the slow part, and spreads over the cores better sprite by sprite than page by page.
    std::vector<const Drawing*> undrawn;
    // Only pages missing from the cache need their drawings; a cached page is used whole.
    for (const Page& page : pages) {
        if (content.cache.Has(page.inputs))
            continue;
        for (const AtlasPage::Cell& cell : page.layout.cells)
            undrawn.push_back(cell.drawing);
    }
    // The pixels are thrown away here: the call fills the cache, from which `Compose` and
    // `OutlineOf` then read them.
    ParallelForEach(undrawn, [&](const Drawing* drawing) {
        content.problems.Catch(drawing->file->name, [&] { Rasterise(*drawing, content.cache); });
    });
    ParallelForEach(pages, [&](const Page& page) { AddPage(page, content); });
}

} // namespace lorimel::pack
