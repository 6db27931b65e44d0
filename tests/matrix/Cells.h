#pragma once

#include "drive/Harms.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorimel::matrix {

using drive::AllHarms;
using drive::Applies;
using drive::Harm;
using drive::HarmInfo;
using drive::Inflict;
using drive::InfoOf;
using drive::IsAnotherUsers;

/// When the damage is done.
enum class Moment {
    BetweenRuns,
    /// At the home, with the game settled.
    WhileRunning,
    /// With the board of the next level up: the player then wins it, and the game writes that win to the save.
    InALevel,
    /// As the start downloads a bundle that the server has anew: to the bundle, its partial file or their folders.
    DuringADownload,
};

/// One entry of the data folder, as a logged-in folder holds it, and one kind of damage done to it.
struct Cell {
    const DataFolderEntry* entry;
    Harm harm;
    /// Relative to the data folder.
    std::filesystem::path instance;
    Moment moment = Moment::BetweenRuns;
    /// What a damage of meaning spoils: a table or a key. Empty for the file as a whole.
    std::string part;
    /// Of a sequence: the damage done before, itself perhaps after another, after which the player plays on before this
    /// one is done.
    std::shared_ptr<const Cell> earlier;

    bool WhileRunning() const { return moment != Moment::BetweenRuns; }
    bool OfMeaning() const;
    /// ENTRY:KIND, with the part in brackets and the moment after; a sequence joins its names with "+".
    std::string Name() const;
};

/// What the tools that drive the game keep beside it in the data folder.
constexpr std::string_view kNotTheGames = "published";

/// The bundle that a start downloads in the cells of a download; the server has it anew.
constexpr std::string_view kDownloaded = "matchcommon/matchcommon.ab";

/// Whether a harm can be done while the game runs, at the home or in a level: taking a file from the player, or giving
/// it to another user, is not something that they do to themselves while playing.
bool AppliesWhileRunning(Harm harm, const DataFolderEntry& entry);

/// Whether a harm can be done to an entry as a download passes through it: the partial file is there then. A damage
/// of meaning applies where the entry comes to it at all.
bool AppliesDuringADownload(Harm harm, const DataFolderEntry& entry);

/// The data folder itself, then every entry of the list.
std::vector<const DataFolderEntry*> AllEntries();

/// What the mend of a damage promises beyond the player's progress, where it is narrower than setting the file aside
/// and making it again: that older recovery keeps the progress too, so a cell that checked only the progress could not
/// tell the two apart.
struct Promise {
    /// The file is mended where it lies: of all that is set aside anywhere in the folder, only the files beside it
    /// with these suffixes to its name (another database's journal or log), of which the first must be, and no value
    /// of the preferences is kept as damaged.
    bool keepsTheFile = false;
    std::vector<std::string_view> asideBeside;
    /// The database's schema is the game's again: no trigger or view is left, and the table that the damage spoilt
    /// has its key.
    bool mendsTheSchema = false;
    /// The server still holds the logins that the device had: the game did not have to log in anew.
    bool keepsTheLogin = false;
    /// The entry says again what the logged-in folder's said.
    bool saysWhatItSaid = false;
    /// Whether the same mend meets the damage done while the game runs. A file put in the place of one that the game
    /// holds open is another case: what stands there is set aside.
    bool whileRunning = true;
};

/// The promise of the mend that the cell's damage meets, from the one table of kinds; null where the game may set the
/// file aside and make it again, or the cell is a sequence.
const Promise* PromiseOf(const Cell& cell);

/// What a file that a logged-in folder lacks is given before its content is damaged; none for the others.
std::optional<std::string_view> ContentOf(const DataFolderEntry& entry);

/// Whether an entry with structure comes to that damage of meaning, or to that of its content where the folder lacks
/// it: the table of docs/faults.md shows it, and the logged-in folder gives its parts.
bool IsMeantFor(Harm harm, const DataFolderEntry& entry);

/// Every cell that applies, in the order of the entries, then of the harms, between two runs before at the home before
/// in a level before during a download, then the sequences: the pairs, each entry's damage twice, the pairs begun while
/// the game runs, the triples, and the triples of which one damage falls during a download. An entry that is a pattern
/// stands for one of its matches in
/// the folder, chosen by `chance`, or for a sample of its own where the folder holds none. A damage of meaning gives a
/// cell for each part of the file that it can spoil.
std::vector<Cell> AllCells(const std::filesystem::path& folder, std::mt19937_64& chance);

/// What the journeys of the readers are told of the player: their account, coins and level.
struct Player {
    std::string account;
    int coins = 0;
    int level = 0;
    /// Whether a tester's files still say what they said, as after a damage that only respells them: their readers
    /// then give what they hold ({remote}, {table}), and the defaults otherwise.
    bool testersOwn = false;
};

/// The lines of a journey of tests/matrix/readers/, with what it is told of the player in place of {account}, {coins}
/// and {level}, {bought} for the coins after a purchase, and what a tester's files give in place of {remote} and
/// {table}. Includes are made absolute.
std::vector<std::string> JourneyLines(std::string_view name, const Player& player);

/// The journey, beyond a home that plays, that proves the reader of an entry: the feature that needs what it holds,
/// as the entry names it. Empty for an entry that the home proves, as every start after a cell does.
std::vector<std::string> ReaderOf(const DataFolderEntry& entry, const Player& player);
/// The same for the entry of a cell, told whether its damage left what the entry says as it was.
std::vector<std::string> ReaderOf(const Cell& cell, Player player);

/// Whether the entry's reader is a tool of development builds, so that its journey runs in one ("dev-NAME").
bool IsOfDevelopment(const DataFolderEntry& entry);

/// The damages that could each cost the player the account or the save. Each pair of them, one after the other with a
/// run between, is a cell, and so is a sample of their triples.
std::span<const std::string_view> IdentityDamages();

/// Whether the cell, or a damage before it, spoils a login, here or on the server: its tokens, when they lapse, the
/// device and the account it was last proven with, or the server's logins.
bool IsOfALogin(const Cell& cell);

/// What each entry comes to twice, with a run between: a damage after which the game sets it aside.
std::vector<std::pair<const DataFolderEntry*, Harm>> TwiceDamages();

/// What in a logged-in folder the list of entries does not name, and what it names as kept that the folder lacks.
std::vector<std::string> Unlisted(const std::filesystem::path& folder);

/// The table of docs/faults.md: an entry a row, a harm a column, a mark where the matrix tries that cell: ◉ between
/// two runs, while the game runs (at the home and in a level) and during a download, ● between two runs and while the
/// game runs, ○ between two runs only, ◌ during a download only.
std::string Table();
/// The damages in sequence that the matrix tries, as a list for docs/faults.md.
std::string PairTable();

} // namespace lorimel::matrix
