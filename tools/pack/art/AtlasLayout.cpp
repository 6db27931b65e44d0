#include "pack/art/AtlasLayout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace lorimel::pack {
namespace {

constexpr int kPageSide = 2048;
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
    std::vector<const Drawing*> waiting;
    for (const Drawing* drawing : drawings) {
        if (drawing->single)
            pages.push_back({drawing->width, drawing->height, 0, {{drawing, 0, 0}}});
        else
            waiting.push_back(drawing);
    }
    while (!waiting.empty())
        pages.push_back(FillPage(waiting));
    return pages;
}

} // namespace lorimel::pack
