#include "pack/art/AtlasLayout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace lorimel::pack {
namespace {

constexpr int kPageSide = 2048;
/// Art's usual pixels per canvas unit. The game keeps a page at half its size when every sprite on it has as many or
/// more, so those with fewer are laid out on pages of their own, where they do not keep the others whole; unless their
/// folder asks to share pages, since sprites that are drawn in turn from two pages take a draw call each.
constexpr float kHalvableScale = 2;
/// Wide enough for the smaller copies of a texture that are used when it is drawn reduced.
constexpr int kMargin = 4;

/// Moves as many drawings as fit from `waiting` to a new page, which is trimmed to what they cover.
AtlasPage FillPage(std::vector<const Drawing*>& waiting)
{
    std::vector<stbrp_rect> boxes(waiting.size());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        boxes[index].w = waiting[index]->width + 2 * kMargin;
        boxes[index].h = waiting[index]->height + 2 * kMargin;
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    AtlasPage page;
    page.margin = kMargin;
    std::vector<const Drawing*> left;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const stbrp_rect& box = boxes[index];
        if (!box.was_packed) {
            left.push_back(waiting[index]);
            continue;
        }
        page.cells.push_back({waiting[index], box.x + kMargin, box.y + kMargin});
        page.width = std::max(page.width, box.x + box.w);
        page.height = std::max(page.height, box.y + box.h);
    }
    waiting = std::move(left);
    return page;
}

} // namespace

std::vector<AtlasPage> LayOutPages(const std::vector<const Drawing*>& drawings)
{
    std::vector<AtlasPage> pages;
    std::vector<const Drawing*> halvable;
    std::vector<const Drawing*> whole;
    for (const Drawing* drawing : drawings) {
        if (drawing->single)
            pages.push_back({drawing->width, drawing->height, 0, {{drawing, 0, 0}}});
        else
            (drawing->scale >= kHalvableScale || drawing->file->placement.sharesPages ? halvable : whole)
                .push_back(drawing);
    }
    for (std::vector<const Drawing*>* waiting : {&halvable, &whole}) {
        while (!waiting->empty())
            pages.push_back(FillPage(*waiting));
    }
    return pages;
}

} // namespace lorimel::pack
