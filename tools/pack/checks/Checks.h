#pragma once

#include <string>

namespace lorimel::pack {

class Content;

/// The cross-checks of `--check`: rules that span files, and that the game survives being broken. Each reports to
/// `content.problems`, and may use `content.tables` and `content.Has`.
void RunChecks(Content& content);

/// Every "&key.NAME" in a template, a table or the code has a text, and no key has two different ones. A key that the
/// code completes as it runs, "&key.Tips_{}", needs a text that begins like it.
void CheckTexts(Content& content);

/// Two files of one table do not use the same id.
void CheckRowIds(Content& content);

/// Every picture that the code names by its whole path is there.
void CheckCodePictures(Content& content);

/// Every name in a column of a table is a sprite of that run-time folder.
void CheckSpriteColumn(Content& content, const std::string& table, const std::string& column,
                       const std::string& folder);
void CheckGoodsIcons(Content& content);

/// Every sound row has its clip, every match event that names a sound id has such a row, and every sound and cue that
/// the code names has its row.
void CheckSounds(Content& content);

/// Every child that the code binds by path is in its template.
void CheckBoundChildren(Content& content);

/// Every piece and goal of a level has its template, and every row of the level lists has its level.
void CheckLevels(Content& content);

/// Every day can be played from its first task to its closing one, and the rooms, nodes and stories of its tasks exist.
void CheckTasks(Content& content);

/// Every story ends, and every line has its speaker and its pictures.
void CheckStory(Content& content);

/// The home guides that the code relies on exist, and the player can reach and leave every step of a match guide.
void CheckGuides(Content& content);

/// The wheel has its eight cells and two gifts, the cat a reward for each stage, and the treasure run its fifteen
/// levels, its chests and reward packs that can be drawn.
void CheckTreats(Content& content);

/// Every room has its models, pictures and camera flights; every node its bone, and every style its model or materials,
/// its icon and a box to tap.
void CheckRooms(Content& content);

} // namespace lorimel::pack
