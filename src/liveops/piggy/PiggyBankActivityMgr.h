#pragma once

#include "engine/core/Checked.h"
#include "engine/object/SceneObject.h"
#include "framework/singleton/BaseManager.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/tables/ActivityTables.h"
#include "liveops/SavedActivityMgr.h"
#include "liveops/piggy/PiggyBankInfo.h"

#include <limits>
#include <optional>
#include <vector>

namespace lorimel {

/// The piggy bank: while it runs, each won level drops coins into a box, up to its cap. Once the box holds enough,
/// the shop sells what it holds, and the next box of the sequence begins.
class PiggyBankActivityMgr final : public BaseManager<PiggyBankActivityMgr>, public SavedActivityMgr<PiggyBankInfo> {
public:
    /// The settings of one activity, as its server entry carries them.
    struct PiggyBankConfig {
        int playerMinLevel = 0;
        std::vector<TableProofBox> rewardList;

        LORIMEL_DESCRIBE(PiggyBankConfig, void, playerMinLevel, rewardList)
    };

    void Init() override;
    /// Reads an activity's settings and keeps them for the run; the largest int for an empty text.
    /// Throws on text that is no such settings.
    int GetLevelFromJson(const std::string& customConfig) override;
    bool IsConfigReadable(const std::string& customConfig) const override;
    void SetAcitivityConfigId(const std::string& activityId) override;

    /// Switches the activity on with the first box, once for each switch from off.
    void Active() override;
    /// Keeps the box and its coins.
    void DisActive() override;
    /// The last box of the sequence is full.
    bool isActiveEnd() const override;
    bool needShowOpenPanel() const override;
    bool needShowEndPanel() const override;

    /// The box of the current position; after the last, the last. Throws when the sequence is empty.
    int CurrentSaveBoxId() const;
    Checked<const TableProofBox> breakThroughRewardById(int tableId) const;
    /// Throws when there is no current box.
    const TableProofBox& CurrentBox() const;
    /// The `TableShop` row that sells the current box.
    int CurrentShopId() const;

    bool isFillFull() const;
    /// The coins that a win with so many moves left adds to the box.
    int AddRewardCount(int retryCount, int saveboxId) const;
    /// After every won level: notes what the box held, and fills it while the activity runs.
    void AddCoin2Saved();
    /// After a purchase of the box that `shopId` sells: empties it into the next. False, and nothing changed, for
    /// another product.
    bool OpenNextBox(int shopId);
    /// The coins that a purchase of `shopId` pays, and the move to the next box. Call it once for each delivery.
    /// A box delivered after the bank has moved on pays the least it held when sold, and leaves the bank as it is.
    int CashIn(int shopId);
    /// The box of the settings, else of the table, that the shop's row `shopId` sells; none for another row.
    Checked<const TableProofBox> BoxSoldBy(int shopId) const;

    /// Reports a change of the coins in the box.
    void itemchange(int origin, int amount) const;
    /// Reports a step of the bank, with the current box as its first field.
    void Report(OpsEventAction action, bool isAuto, std::string data2 = {}, bool fallbackId = true) const;
    /// Reports a step that concerns no box, such as a look at the rules.
    void ReportWithoutBox(OpsEventAction action, bool isAuto) const;

    /// Shows or hides the bank's button among the home screen's entries.
    void checkIconInMain(const Handle<SceneObject>& column) const;
    /// After a won level: shows what it dropped into the bank, then goes on. Goes on at once while the bank is off.
    void ShowLevelEnd(std::function<void()> next) const;

    PiggyBankInfo m_PiggyBankInfo;
    /// The settings read last; none until a server entry has been read in this run.
    static inline std::optional<PiggyBankConfig> onePassConfig;

    ~PiggyBankActivityMgr() override { onePassConfig.reset(); }

private:
    const PiggyBankInfo& TheInfo() const override { return m_PiggyBankInfo; }
    void Send(OpsEventAction action, bool isAuto, std::string data1, std::string data2, bool fallbackId) const;
};

} // namespace lorimel
