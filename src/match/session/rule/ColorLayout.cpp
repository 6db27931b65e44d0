/*
 * Settles the colours of a session's design in place. The top pieces of unknown colour are painted
 * first, in passes over a chessboard pattern, where the level's rule chooses with regard to the
 * neighbours. A last sweep over all pieces of all cells then gives a random colour to what is
 * still unknown and passes the other colours through the session's mask.
 */
#include "match/session/rule/ColorLayout.h"

#include "match/board/kit/Chance.h"
#include "match/board/level/LevelDesign.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

#include <unordered_map>

namespace lorimel {
namespace {

using GenerationType = LevelRule::GenerationType;

constexpr char kColor[] = "color";

class ColorLayout {
public:
    explicit ColorLayout(SessionInfo& session) : rule_(*session.rule), colors_(session.Colors())
    {
        // The map must be complete before the next loop, where Ask looks up neighbours. It points
        // into the design's slots, so that list must not change while the layout exists.
        for (SlotSettings& cell : session.Design().slots) {
            cells_[cell.position] = &cell;
        }
        for (SlotSettings& cell : session.Design().slots) {
            if (cell.Current() && IsUnknown(TopColor(cell)))
                open_.push_back({&cell, Ask(colors_, cell, GenerationType::AllUnkonwn)});
        }
    }

    /// The two colours of a chessboard in turn, and then the first again.
    void PaintTopPieces() const
    {
        // These candidates were asked for before any painting, so they reflect only the colours
        // that the design already had.
        for (const auto& [cell, candidates] : open_) {
            if (!IsEven(*cell))
                Paint(*cell, candidates);
        }
        for (const auto& [cell, candidates] : open_) {
            if (IsEven(*cell))
                Paint(*cell, candidates);
        }
        // The first pass could not see the even cells' new colours, so the odd cells are asked
        // about again, from the level's full colours.
        for (const auto& [cell, candidates] : open_) {
            if (!IsEven(*cell))
                Paint(*cell, Ask(colors_, *cell, GenerationType::EvenFinal));
        }
    }

private:
    using Choices = std::optional<LevelRule::Colors>;

    struct OpenCell {
        SlotSettings* cell;
        Choices candidates;
    };

    // Cells that share an edge differ in parity: (2,3) sums to 5 and is odd, (3,3) to 6 and is
    // even.
    static bool IsEven(const SlotSettings& cell) { return (cell.position.x + cell.position.y) % 2 == 0; }
    // Needs a cell with a current piece; callers check that first.
    static ItemColor& TopColor(SlotSettings& cell) { return (*cell.Current())[kColor].ItemColor; }

    Choices Ask(const LevelRule::Colors& colors, const SlotSettings& cell, GenerationType type) const
    {
        LevelRule::NearColors nears;
        for (const Side side : kAllSides) {
            const auto near = cells_.find(cell.position + side);
            // A side with no cell, no piece or no matchable colour is left out, so it does not
            // count as a neighbour.
            if (near != cells_.end() && near->second->Current() && IsMatchableColor(TopColor(*near->second)))
                nears[side] = TopColor(*near->second);
        }
        return rule_.ColorGeneration(colors, nears, type);
    }

    void Paint(SlotSettings& cell, const Choices& choices) const
    {
        // No answer keeps the present colour, whereas an empty list below means a random one of
        // the level's.
        if (!choices)
            return;
        const GenerationType type = IsEven(cell) ? GenerationType::EvenSlots : GenerationType::OddSlots;
        TopColor(cell) = choices->empty() ? GetRandom(colors_) : Ask(*choices, cell, type).value().at(0);
    }

    const LevelRule& rule_;
    LevelRule::Colors colors_;
    std::unordered_map<int2, SlotSettings*> cells_;
    std::vector<OpenCell> open_;
};

} // namespace

void LayOutColors(SessionInfo& session)
{
    ColorLayout{session}.PaintTopPieces();

    const LevelRule::Colors colors = session.Colors();
    for (SlotSettings& cell : session.Design().slots) {
        for (SlotContent& piece : cell.content) {
            if (!piece.HasParameter(kColor))
                continue;
            ItemColor& color = piece[kColor].ItemColor;
            color = IsUnknown(color) ? GetRandom(colors) : session.Masked(color);
        }
    }
}

} // namespace lorimel
