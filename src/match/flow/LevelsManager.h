#pragma once

#include "engine/routine/Routine.h"
#include "framework/singleton/BaseManager.h"

#include <map>
#include <memory>
#include <string>

namespace lorimel {

class LevelDesign;

/// Turns a level's number into its design, and starts it. A level file is parsed once; every start plays a fresh copy.
class LevelsManager final : public BaseManager<LevelsManager> {
public:
    /// The trial that decides between the two level tables.
    static constexpr char Level_AB_Test_Key[] = "levelTest";
    static constexpr char A_Group[] = "a";
    static constexpr char B_Group[] = "b";

    /// The level about to be played, or the copy being played. With none it loads the player's level; null when that
    /// has no file.
    std::shared_ptr<LevelDesign> CurrLevelDesign();
    void SetCurrLevelDesign(std::shared_ptr<LevelDesign> design) { current_ = std::move(design); }

    /// These make the level's design current. False, with nothing changed, when there is none to be had.
    bool loadLevel(int levelNumber);
    bool loadLevel(int levelNumber, const std::string& levelStr);
    /// The text of the level's file in the player's arm of the trial; empty without a row or a file.
    std::string GetABTestLevelContent(int levelNumber) const;

    /// A number below 1 means the player's level.
    void StartLevel(int levelNumber);
    /// Inside the match scene the session starts at once; from elsewhere, when that scene has loaded.
    void StartLevel(const LevelDesign& design);
    /// Fetches the level from the level server, for designers trying out their work.
    Routine StartLeveAsync(int level);
    void NextLevel();

private:
    void StartIfLoaded(bool loaded);

    std::map<int, std::shared_ptr<LevelDesign>> designs_;
    std::shared_ptr<LevelDesign> current_;
};

} // namespace lorimel
