/*
 * Refills the columns in two phases: each column with a generator first gets its list of ids, and
 * only then are the lists spawned. They are apart because the cap on special pieces weighs the
 * draws of all columns together. Begin comes before a level's first Fill, since it lines up the
 * waiting pieces and sets the budget.
 */
#include "match/session/refill/BoardRefill.h"

#include "match/board/level/LevelDesign.h"
#include "match/session/SessionInfo.h"
#include "match/session/refill/ExtensionCap.h"
#include "match/session/refill/SlotGenerator.h"

namespace lorimel {
namespace {

template <class T>
std::vector<T> TakeFront(std::vector<T>& from, std::size_t most)
{
    const auto end = from.begin() + std::min(most, from.size());
    std::vector<T> taken(std::make_move_iterator(from.begin()), std::make_move_iterator(end));
    from.erase(from.begin(), end);
    return taken;
}

} // namespace

void BoardRefill::Register(int column, Handle<SlotGenerator> generator)
{
    if (!slotGenerators_.emplace(column, std::move(generator)).second)
        throw std::invalid_argument(fmt::format("Column {} has two generators", column));
}

void BoardRefill::Begin()
{
    random_ = Rng{Random::Shared().Next()};
    waitingRecords_.clear();
    waitingIds_ = SessionInfo::current->Design().GetDropElementData(waitingRecords_);

    // This changes the selected level itself, so a second call on the same board would charge the
    // same pieces again.
    GeneratorExtension& extension = LevelDesign::Selected().generatorExtension;
    extension.amount -= ExtensionCap{extension}.CountOnBoard();
}

bool BoardRefill::IsNeeded() const
{
    return std::ranges::any_of(
        slotGenerators_, [](const auto& column) { return column.second && column.second->CountEmptyCells() > 0; });
}

void BoardRefill::Fill()
{
    if (!IsNeeded())
        return;

    std::map<int, Batch> batches;
    Counts drawCounts;
    Drops draws;
    int drawnSpecials = 0;
    for (const auto& [column, generator] : slotGenerators_) {
        if (!generator)
            continue;
        const int room = generator->CountEmptyCells();
        batches[column] = TakeWaitingPieces(column, room);
        // With room for 5 and 2 pieces waiting, the generator draws 3.
        drawCounts[column] = room - static_cast<int>(batches[column].ids.size());
        draws[column] = generator->Group().Generate(drawCounts[column], drawnSpecials);
    }
    OnDrop.Raise(drawCounts, slotGenerators_);
    ExtensionCap{LevelDesign::Selected().generatorExtension}.Apply(draws, drawnSpecials, slotGenerators_, random_);

    for (auto& [column, batch] : batches) {
        // Waiting pieces go first because Spawn pairs records with ids by index, and drawn pieces
        // have no record.
        batch.ids.insert(batch.ids.end(), draws[column].begin(), draws[column].end());
        slotGenerators_.at(column)->Spawn(batch.ids, batch.records);
    }
}

BoardRefill::Batch BoardRefill::TakeWaitingPieces(int column, int most)
{
    // Both lists give up the same number, which keeps them in step; a column with nothing waiting
    // yields an empty batch.
    return {TakeFront(waitingIds_[column], most), TakeFront(waitingRecords_[column], most)};
}

} // namespace lorimel
