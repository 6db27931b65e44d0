#include "engine/render/MeshFilter.h"
#include "match/board/Project.h"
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

} // namespace
} // namespace lorimel
