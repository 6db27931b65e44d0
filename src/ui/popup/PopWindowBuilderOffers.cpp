#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

// TODO(PopWindowBuilder): the offers.
void PopWindowBuilder::ShowWatchVideoAddMoves(int retryCount) {}
void PopWindowBuilder::WatchVideoClose(bool success) {}
void PopWindowBuilder::CheckVideoFailed() {}
void PopWindowBuilder::ShowWatchVideoAddEnergy(int retryCount) {}
void PopWindowBuilder::WatchAddEnergyVideoClose(bool success) {}
int PopWindowBuilder::GetMoveCount(int boosterId) const
{
    return 5;
}
void PopWindowBuilder::AddItem(int boosterId) {}

} // namespace lorimel
