/*
 * Builds resource paths in two stages. `Folder` reads a pattern from the string settings and puts
 * the id into it, and `Join` then adds a resource name. The functions for a resource call the
 * matching folder function, so both forms agree on the folder. Nothing is kept here between calls.
 */
#include "gamedata/constants/PathManager.h"

#include "engine/core/Strings.h"
#include "gamedata/tables/DataVisiter.h"

#include <filesystem>

namespace lorimel {

namespace PathManager {

namespace {

// The id is written in plain decimal, without padding: a pattern "rooms/{0}/art" with id 7 gives
// "rooms/7/art". A pattern without {0} gives one folder for every id.
std::string Folder(std::string_view key, int id)
{
    return ReplaceAll(DataVisiter::Instance().GetGlobalStringConfig(key), "{0}", std::to_string(id));
}

} // namespace

std::string Join(std::string_view folder, std::string_view name)
{
    // The path operator adds a separator only where one is missing, so "a/b" and "a/b/" both give
    // "a/b/c" for the name "c".
    return (std::filesystem::path{folder} / name).generic_string();
}

std::string GetRoom3DResAB(int roomId)
{
    return Folder(ColorGlobalStringConfigKey::room_path, roomId);
}

std::string GetItem2DResAB(int roomId)
{
    return Folder(ColorGlobalStringConfigKey::item_icon_path, roomId);
}

std::string GetItem3DResAB(int roomId)
{
    return Folder(ColorGlobalStringConfigKey::item_path, roomId);
}

std::string GetRoomAnimationResAB(int roomId)
{
    return Folder(ColorGlobalStringConfigKey::room_animator_path, roomId);
}

std::string GetChapter2DResAB(int chapterId)
{
    return Folder(ColorGlobalStringConfigKey::chapter_2d_img_path, chapterId);
}

std::string GetChapterTemplateResAB(int chapterId)
{
    return Folder(ColorGlobalStringConfigKey::chapter_prefab_path, chapterId);
}

std::string GetRoom3DRes(int roomId, std::string_view resName)
{
    return Join(GetRoom3DResAB(roomId), resName);
}

std::string GetItem2DRes(int roomId, std::string_view resName)
{
    return Join(GetItem2DResAB(roomId), resName);
}

std::string GetItem3DRes(int roomId, std::string_view resName)
{
    return Join(GetItem3DResAB(roomId), resName);
}

std::string GetRoomAnimationRes(int roomId, std::string_view resName)
{
    return Join(GetRoomAnimationResAB(roomId), resName);
}

} // namespace PathManager

} // namespace lorimel
