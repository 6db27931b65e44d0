/*
 * Builds the floor and rim of a set of cells by asking, for each cell, which of its neighbours are
 * in the set. Four passes add floors, strips, corner pieces and the pieces for cells that touch
 * diagonally, all into one mesh. Offsets, sizes and the corner radius are in world units, while
 * `topFix` is in cells and is scaled together with the cell's corner. The mesh is sorted and
 * handed to the object once all passes are done.
 */
#include "match/board/outline/SlotRenderer.h"

#include "match/board/Project.h"
#include "match/board/outline/QuadMesh.h"

#include <unordered_set>

namespace lorimel {
namespace {

constexpr float kCell = Project::slot_offset;
/// The length of strip, in world units, that one texture rectangle covers.
constexpr float kStripRepeat = 0.75f;
// Having no size, it gives all four corners of a floor quad the same value.
constexpr Rect kFloorMark{-1, 0, 0, 0};
constexpr int kLastColumnSearched = 8;

template <class T>
T OnStraightSide(Side side, T right, T top, T left, T bottom)
{
    if (!IsStraight(side))
        throw std::invalid_argument("The side is not straight");
    // Halving a side's value gives its index among the four straight ones, so the array must keep
    // this order.
    return std::array{right, top, left, bottom}[static_cast<int>(side) / 2];
}

Rect OnSlantedSide(Side side, Rect topRight, Rect topLeft, Rect bottomLeft, Rect bottomRight)
{
    // The null side is refused here too, as it has no place in the array.
    if (IsStraight(side) || !IsNotNull(side))
        throw std::invalid_argument("The side is straight");
    // The same halving serves the slanted sides, starting from the top right.
    return std::array{topRight, topLeft, bottomLeft, bottomRight}[static_cast<int>(side) / 2];
}

/// Lays out the quads of one cell after another.
class Outliner {
public:
    Outliner(const SlotRenderer& look, const std::vector<int2>& cells) : look_(look), cells_(cells.begin(), cells.end())
    {
    }

    // The set drops repeats: three entries with one repeated leave two cells, and the sizes
    // differ.
    bool HasEachCellOnce(const std::vector<int2>& cells) const { return cells_.size() == cells.size(); }

    /// It ends at the inner edge of each strip.
    void AddFloor(int2 cell)
    {
        // Moves a cell's corner out by the strip's offset less half its thickness on each side
        // without a neighbour. With offset 0.1 and size 0.06 that is 0.07. Towards a neighbour the
        // floor stops at the shared edge.
        const auto corner = [&](Side towards) {
            Vec2 point = CornerOf(cell, towards);
            for (const Side side : {Horizontal(towards), Vertical(towards)}) {
                if (!Has(cell + side))
                    point += Along(side) * (look_.BorderOffset(side) - look_.BorderSize(side) / 2);
            }
            return point;
        };
        const Rect place = Rect::FromCorners(corner(Side::BottomLeft), corner(Side::TopRight));
        mesh.Add(place, CellsOf(place), kFloorMark, DrawOrder(cell));
    }

    void AddStrips(int2 cell)
    {
        for (const Side side : kStraightSides) {
            if (!Has(cell + side))
                AddStrip(cell, side);
        }
    }

    void AddCorners(int2 cell)
    {
        for (const Side corner : kSlantedSides) {
            // No neighbour beside the corner makes it an outer one, and two make it an inner one
            // around an empty diagonal cell. With just one the outline runs straight on, so no
            // piece is needed.
            const int neighbours = Has(cell + Horizontal(corner)) + Has(cell + Vertical(corner));
            if (!Has(cell + corner) && neighbours != 1)
                AddCorner(cell, RimCorner(cell, corner),
                          neighbours == 0 ? look_.OuterCornerUVRect(corner) : look_.InnerCornerUVRect(corner));
        }
    }

    /// Two cells that touch only at a corner: the upper one rounds off the gap on either side.
    void AddPinches(int2 cell)
    {
        // Looking only at the two lower corners handles each touching pair once, from its upper
        // cell.
        for (const Side corner : {Side::BottomRight, Side::BottomLeft}) {
            if (!Has(cell + corner) || Has(cell + Horizontal(corner)) || Has(cell + Vertical(corner)))
                continue;
            for (const Side gap : {RotateSide(corner, -2), RotateSide(corner, 2)}) {
                // Brings the rim corner of an adjacent corner over to the shared point. For the
                // bottom right, the bottom left one moves a cell to the right and the top right
                // one a cell down, which gives one piece for each empty cell.
                const Vec2 shift = (Along(corner) - Along(gap)) / 2.0f * kCell;
                AddCorner(cell, RimCorner(cell, gap) + shift, look_.InnerCornerUVRect(gap));
            }
        }
    }

    QuadMesh mesh;

private:
    bool Has(int2 cell) const { return cells_.contains(cell); }
    static Vec2 Along(Side side) { return ToInt2(side).ToVec2(); }

    /// Top row first, and each row from the left.
    static int DrawOrder(int2 cell) { return cell.x - 100 * cell.y; }

    static Rect CellsOf(Rect place) { return Rect::FromCorners(place.Min() / kCell, place.Max() / kCell); }

    bool HasOuterTopCorner(int2 cell) const
    {
        // An outer top corner needs three empty places: above the cell, beside it and diagonally
        // between them.
        const auto open = [&](Side corner) { return !Has(cell + corner) && !Has(cell + Horizontal(corner)); };
        return !Has(cell + Side::Top) && (open(Side::TopLeft) || open(Side::TopRight));
    }

    Vec2 CornerOf(int2 cell, Side corner) const
    {
        // Maps a direction from -1..1 to 0..1, so for cell (2, 3) the bottom left is (2, 3) and
        // the top right is (3, 4).
        Vec2 point = cell.ToVec2() + (Along(corner) + 1.0f) / 2.0f;
        // The row is searched as far as the ninth column.
        const auto raises = [&](int2 other) {
            return other.y == cell.y && other != cell && other.x >= 0 && other.x <= kLastColumnSearched &&
                   HasOuterTopCorner(other);
        };
        // The cell's own outer corner does not count. Two cells side by side with nothing around
        // them raise each other, while a cell alone in its row stays as it is.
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
        // `turn` is -1 or 1 and picks the end of the strip: one step leads to the corner, and a
        // second to the next straight side.
        const Side corner = RotateSide(side, turn);
        const Side onward = RotateSide(corner, turn);
        const Vec2 end = CornerOf(cell, corner) + Outward(side);
        // The diagonal cell's own rim stands in the way, so the strip stops before it. With offset
        // 0.1 and radius 0.2 it ends 0.3 short of the cell's corner.
        if (Has(cell + corner))
            return end + Outward(MirrorSide(onward)) - Along(onward) * look_.cornerRadius;
        // With a neighbour onward, the strip ends at the shared edge, where the neighbour's strip
        // takes over. At an outer corner it ends at offset less radius: 0.1 - 0.2 is 0.1 short of
        // the cell's corner.
        return Has(cell + onward) ? end : end + Outward(onward) - Along(onward) * look_.cornerRadius;
    }

    void AddStrip(int2 cell, Side side)
    {
        const Vec2 from = StripEnd(cell, side, -1);
        const Vec2 to = StripEnd(cell, side, 1);
        Vec2 size = glm::abs(to - from);
        // Mirroring and the order in BorderRect combine: a strip on the right takes BR and one on
        // the left BL, but one on top takes BB and one at the bottom BT.
        Rect uv = look_.BorderRect(MirrorSide(side));
        if (IsNotNull(Vertical(side))) {
            size.y = look_.BorderSize(side);
            // Widening the rectangle repeats the texture instead of stretching it: a strip 1.5
            // units long covers two widths.
            uv.width *= size.x / kStripRepeat;
        } else {
            size.x = look_.BorderSize(side);
            uv.height *= size.y / kStripRepeat;
        }
        AddPiece(cell, (from + to) / 2.0f, size, uv);
    }

    void AddCorner(int2 cell, Vec2 centre, Rect uv) { AddPiece(cell, centre, Vec2{2 * look_.cornerRadius}, uv); }

    /// A piece without a rectangle or a size, or one centred on the origin, is left out.
    void AddPiece(int2 cell, Vec2 centre, Vec2 size, Rect uv2)
    {
        if (uv2 == Rect{} || centre == Vec2{} || size == Vec2{})
            return;
        const Rect place = RectAround(centre, size);
        mesh.Add(place, CellsOf(place), uv2, DrawOrder(cell));
    }

    const SlotRenderer& look_;
    std::unordered_set<int2> cells_;
};

} // namespace

void SlotRenderer::Rebuild(std::vector<int2> cells)
{
    Outliner outliner{*this, cells};
    if (!outliner.HasEachCellOnce(cells)) {
        // Replaces the previous outline with an empty mesh before throwing, so no stale one stays
        // on show.
        QuadMesh{}.ShowOn(Owner(), "_SRMesh", sorting);
        throw std::invalid_argument("A cell is listed twice");
    }
    // The order of the passes counts within a cell, whose pieces share one draw order: the floor
    // comes first and the corner pieces come after the strips. Between cells the draw order
    // decides, so (3, 2) with -197 precedes (0, 1) with -100.
    for (const int2 cell : cells)
        outliner.AddFloor(cell);
    for (const int2 cell : cells)
        outliner.AddStrips(cell);
    for (const int2 cell : cells)
        outliner.AddCorners(cell);
    for (const int2 cell : cells)
        outliner.AddPinches(cell);
    std::move(outliner.mesh).ShowOn(Owner(), "_SRMesh", sorting);
}

Rect SlotRenderer::BorderRect(Side side) const
{
    return OnStraightSide(side, BL, BT, BR, BB);
}

Rect SlotRenderer::OuterCornerUVRect(Side side) const
{
    // Top and bottom change places here: the top right takes oBR and the bottom left oTL.
    return OnSlantedSide(side, oBR, oBL, oTL, oTR);
}

Rect SlotRenderer::InnerCornerUVRect(Side side) const
{
    // Here left and right change places instead: the top right takes iTL and the bottom left iBR.
    return OnSlantedSide(side, iTL, iTR, iBR, iBL);
}

float SlotRenderer::BorderSize(Side side) const
{
    // A slanted side has no strip and gives 0, whereas BorderOffset throws for it.
    return IsStraight(side) ? OnStraightSide(side, sizeRight, sizeTop, sizeLeft, sizeBottom) : 0;
}

float SlotRenderer::BorderOffset(Side side) const
{
    return OnStraightSide(side, offsetRight, offsetTop, offsetLeft, offsetBottom);
}

} // namespace lorimel
