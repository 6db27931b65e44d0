/*
 * Boots the complete game on an unreadable save, and expects a fresh save in its place with the
 * damaged value kept under another key.
 */
#include "engine/preferences/Preferences.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "support/GameTest.h"

namespace lorimel {
namespace {

class DamagedBootTest : public GameTest {
protected:
    // The value has to be there before the boot, since that is when the save is loaded.
    void BeforeBoot() override { Preferences::SetString("StorageData", "scribble"); }
};

TEST_F(DamagedBootTest, TheWholeGameBootsAndSavesAfreshBesideTheDamagedValue)
{
    RunSeconds(3);
    EXPECT_FALSE(StorageManager::Instance().GetStorage<StorageCommon>()->naviveVersion.Empty());
    EXPECT_NE(Preferences::GetString("StorageData"), "scribble");
    EXPECT_EQ(Preferences::GetString("StorageData.damaged"), "scribble");
}

} // namespace
} // namespace lorimel
