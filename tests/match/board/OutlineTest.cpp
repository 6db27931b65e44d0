#include "engine/render/MeshFilter.h"
#include "match/board/Project.h"
#include "match/board/outline/BoardOutline.h"
#include "match/board/outline/BorderRenderer.h"
#include "match/board/outline/SlotRenderer.h"
#include "match/board/scene/Content.h"
#include "support/ContentTest.h"

namespace lorimel {
namespace {

class Outline : public ContentTest {
protected:
    static std::vector<Rect> QuadsOf(const Component& builder)
    {
        const std::vector<Vec3>& points = builder.GetComponent<MeshFilter>()->GetMesh()->Data().positions;
        std::vector<Rect> quads;
        for (std::size_t i = 0; i < points.size(); i += 4)
            quads.push_back(Rect::FromCorners(Vec2{points[i]}, Vec2{points[i + 3]}));
        return quads;
    }
};

// Between them, the boards of three cells by three have every way in which cells can meet.
TEST_F(Outline, TheRimClosesAroundAnyBoardWithoutGapOrOverlap)
{
    const auto outline = Content::Emit<SlotRenderer>("SlotRenderer", ContentType::Main);
    const float width = outline->sizeTop;
    const Vec2 lift{0, outline->offsetTop - outline->offsetLeft};

    for (int shape = 0; shape < 1 << 9; ++shape) {
        std::vector<int2> cells;
        std::vector<Rect> reach;
        for (int i = 0; i < 9; ++i) {
            if (shape >> i & 1) {
                const Vec2 corner = cells.emplace_back(int2{i % 3, i / 3}).ToVec2() * Project::slot_offset + lift;
                reach.push_back(Rect::FromCorners(corner - width, corner + Project::slot_offset + width));
            }
        }
        outline->Rebuild(cells);
        const std::vector<Rect> quads = QuadsOf(*outline);

        for (float x = -0.303f; x < 2.5f; x += 0.1f) {
            for (float y = -0.303f; y < 2.5f; y += 0.1f) {
                const auto holds = [&](const Rect& rect) { return rect.Contains({x, y}); };
                ASSERT_EQ(std::ranges::any_of(quads, holds), std::ranges::any_of(reach, holds))
                    << "shape " << shape << " at " << x << ", " << y;
                ASSERT_LE(std::count_if(quads.begin() + std::ssize(cells), quads.end(), holds), 1) << shape;
            }
        }
    }
    EXPECT_THROW(outline->Rebuild({{1, 1}, {1, 1}}), std::invalid_argument);
}

TEST_F(Outline, ARowIsRaisedByCornersUpToItsNinthColumnAndDrawnFromTheTopRowDown)
{
    const auto outline = Content::Emit<SlotRenderer>("SlotRenderer", ContentType::Main);
    outline->topFix = 0.25f;
    outline->Rebuild({{0, 0}, {9, 0}});
    const std::vector<Rect> quads = QuadsOf(*outline);
    EXPECT_NEAR(quads[1].Max().y - quads[0].Max().y, 0.25f * Project::slot_offset, 1e-5f)
        << "the cell in the tenth column sees the first, but not the other way round";

    outline->Rebuild({{0, 0}, {0, 1}});
    const MeshData& mesh = outline->GetComponent<MeshFilter>()->GetMesh()->Data();
    EXPECT_LT(QuadsOf(*outline)[0].Max().y, QuadsOf(*outline)[1].Max().y) << "the floors come first, as listed";
    EXPECT_EQ(mesh.submeshes.front().at(1), 4u) << "the upper cell is drawn first";
}

TEST_F(Outline, WallsGetOneCapAtEachEndAndBend)
{
    const auto walls = SceneObject::Create("Walls")->AddComponent<BorderRenderer>();
    walls->Rebuild({{0, 0}, {0, 1}}, {{0, 0}});
    EXPECT_EQ(QuadsOf(*walls).size(), 3u + 3u);
}

// A board with a notch in its top left corner and a gap in its middle column, as levels have them.
TEST(BoardOutline, AChipShowsOnlyWhereAllOfItLiesOverCellsOrTheFrame)
{
    const std::vector<std::string> rows{"- . .", ". . .", ". - .", ". . ."};
    const auto isCell = [&](int2 cell) {
        const int row = static_cast<int>(rows.size()) - 1 - cell.y;
        return cell.x >= 0 && cell.x < 3 && row >= 0 && row < std::ssize(rows) && rows[row][2 * cell.x] == '.';
    };
    const struct {
        Vec2 centre;
        bool shown;
    } kCases[] = {
        {{1, 3}, true},        // at rest in the top row
        {{1, 3.15f}, true},    // risen onto the frame
        {{1, 3.25f}, false},   // above the frame, on its way down
        {{0, 2}, true},        // beneath the notch
        {{0, 2.25f}, false},   // coming into the notch from above
        {{0, 3}, false},       // in the notch
        {{0.5f, 2.5f}, false}, // sliding past the notch's corner
        {{1.5f, 2.5f}, true},  // sliding between four cells
        {{1, 1}, false},       // across the gap
        {{1, 1.75f}, false},   // half over the gap
        {{1, 0.15f}, true},    // out of the gap
        {{-0.15f, 0}, true},   // shaken onto the side of the frame
        {{-0.25f, 0}, false},  // beyond it
    };
    for (const auto& each : kCases)
        EXPECT_EQ(BoardOutline::Holds(each.centre, isCell), each.shown) << each.centre.x << ", " << each.centre.y;
}

} // namespace
} // namespace lorimel
