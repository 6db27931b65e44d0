#include "match/board/outline/SlotRenderer.h"

#include "match/board/Project.h"
#include "match/board/outline/QuadMesh.h"

#include <unordered_set>

namespace lorimel {
namespace {

constexpr float kCell = Project::slot_offset;
/// The length of strip, in world units, that one texture rectangle covers.
constexpr float kStripRepeat = 0.75f;
constexpr Rect kFloorMark{-1, 0, 0, 0};

template <class T>
T OnStraightSide(Side side, T right, T top, T left, T bottom)
{
    if (!IsStraight(side))
        throw std::invalid_argument("The side is not straight");
    return std::array{right, top, left, bottom}[static_cast<int>(side) / 2];
}

Rect OnSlantedSide(Side side, Rect topRight, Rect topLeft, Rect bottomLeft, Rect bottomRight)
{
    if (IsStraight(side) || !IsNotNull(side))
        throw std::invalid_argument("The side is straight");
    return std::array{topRight, topLeft, bottomLeft, bottomRight}[static_cast<int>(side) / 2];
}

/// Lays out the quads of one cell after another.
class Outliner {
public:
    Outliner(const SlotRenderer& look, const std::vector<int2>& cells) : look_(look), cells_(cells.begin(), cells.end())
    {
        if (cells_.size() != cells.size())
            throw std::invalid_argument("A cell is listed twice");
    }

    /// It ends at the inner edge of each strip.
    void AddFloor(int2 cell)
    {
        const auto corner = [&](Side towards) {
            Vec2 point = CornerOf(cell, towards);
            for (const Side side : {Horizontal(towards), Vertical(towards)}) {
                if (!Has(cell + side))
                    point += Along(side) * (look_.BorderOffset(side) - look_.BorderSize(side) / 2);
            }
            return point;
        };
        Add(Rect::FromCorners(corner(Side::BottomLeft), corner(Side::TopRight)), kFloorMark);
    }

    void AddRim(int2 cell)
    {
        for (const Side side : kStraightSides) {
            if (!Has(cell + side))
                AddStrip(cell, side);
        }
        for (const Side corner : kSlantedSides) {
            const int neighbours = Has(cell + Horizontal(corner)) + Has(cell + Vertical(corner));
            if (!Has(cell + corner) && neighbours != 1)
                AddCorner(RimCorner(cell, corner),
                          neighbours == 0 ? look_.OuterCornerUVRect(corner) : look_.InnerCornerUVRect(corner));
            else if (Has(cell + corner) && neighbours == 0 && Vertical(corner) == Side::Bottom)
                AddPinch(cell, corner);
        }
    }

    QuadMesh mesh;

private:
    bool Has(int2 cell) const { return cells_.contains(cell); }
    static Vec2 Along(Side side) { return ToInt2(side).ToVec2(); }

    bool HasOuterTopCorner(int2 cell) const
    {
        const auto open = [&](Side corner) { return !Has(cell + corner) && !Has(cell + Horizontal(corner)); };
        return !Has(cell + Side::Top) && (open(Side::TopLeft) || open(Side::TopRight));
    }

    Vec2 CornerOf(int2 cell, Side corner) const
    {
        Vec2 point = cell.ToVec2() + (Along(corner) + 1.0f) / 2.0f;
        const auto raises = [&](int2 other) { return other.y == cell.y && other != cell && HasOuterTopCorner(other); };
        if (look_.topFix != 0 && Vertical(corner) == Side::Top && std::ranges::any_of(cells_, raises))
            point.y += look_.topFix;
        return point * kCell;
    }

    Vec2 Outward(Side side) const { return Along(side) * look_.BorderOffset(side); }

    /// Where the middle lines of the two strips meet.
    Vec2 RimCorner(int2 cell, Side corner) const
    {
        return CornerOf(cell, corner) + Outward(Horizontal(corner)) + Outward(Vertical(corner));
    }

    /// The end of a strip's middle line, which stops short of a corner piece.
    Vec2 StripEnd(int2 cell, Side side, int turn) const
    {
        const Side corner = RotateSide(side, turn);
        const Side onward = RotateSide(corner, turn);
        const Vec2 end = CornerOf(cell, corner) + Outward(side);
        if (Has(cell + corner))
            return end + Outward(MirrorSide(onward)) - Along(onward) * look_.cornerRadius;
        return Has(cell + onward) ? end : end + Outward(onward) - Along(onward) * look_.cornerRadius;
    }

    void AddStrip(int2 cell, Side side)
    {
        const Vec2 from = StripEnd(cell, side, -1);
        const Vec2 to = StripEnd(cell, side, 1);
        Vec2 size = glm::abs(to - from);
        Rect uv = look_.BorderRect(MirrorSide(side));
        if (IsNotNull(Vertical(side))) {
            size.y = look_.BorderSize(side);
            uv.width *= size.x / kStripRepeat;
        } else {
            size.x = look_.BorderSize(side);
            uv.height *= size.y / kStripRepeat;
        }
        Add(RectAround((from + to) / 2.0f, size), uv);
    }

    void AddCorner(Vec2 centre, Rect uv) { Add(RectAround(centre, Vec2{2 * look_.cornerRadius}), uv); }

    /// Two cells that touch only at a corner: the upper one rounds off the gap on either side.
    void AddPinch(int2 cell, Side corner)
    {
        for (const Side gap : {RotateSide(corner, -2), RotateSide(corner, 2)}) {
            const Vec2 shift = (Along(corner) - Along(gap)) / 2.0f * kCell;
            AddCorner(RimCorner(cell, gap) + shift, look_.InnerCornerUVRect(gap));
        }
    }

    void Add(Rect place, Rect uv2)
    {
        if (uv2 != Rect{} && !place.IsEmpty())
            mesh.Add(place, Rect::FromCorners(place.Min() / kCell, place.Max() / kCell), uv2);
    }

    const SlotRenderer& look_;
    std::unordered_set<int2> cells_;
};

} // namespace

void SlotRenderer::Rebuild(std::vector<int2> cells)
{
    Outliner outliner{*this, cells};
    std::ranges::sort(cells, {}, [](int2 cell) { return std::pair{-cell.y, cell.x}; });
    for (const int2 cell : cells)
        outliner.AddFloor(cell);
    for (const int2 cell : cells)
        outliner.AddRim(cell);
    std::move(outliner.mesh).ShowOn(Owner(), "_SRMesh", sorting);
}

Rect SlotRenderer::BorderRect(Side side) const
{
    return OnStraightSide(side, BL, BT, BR, BB);
}

Rect SlotRenderer::OuterCornerUVRect(Side side) const
{
    return OnSlantedSide(side, oBR, oBL, oTL, oTR);
}

Rect SlotRenderer::InnerCornerUVRect(Side side) const
{
    return OnSlantedSide(side, iTL, iTR, iBR, iBL);
}

float SlotRenderer::BorderSize(Side side) const
{
    return OnStraightSide(side, sizeRight, sizeTop, sizeLeft, sizeBottom);
}

float SlotRenderer::BorderOffset(Side side) const
{
    return OnStraightSide(side, offsetRight, offsetTop, offsetLeft, offsetBottom);
}

} // namespace lorimel
