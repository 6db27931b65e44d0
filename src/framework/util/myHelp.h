#pragma once

#include "engine/core/Json.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeOf.h"
#include "engine/time/DateTime.h"

#include <filesystem>

namespace lorimel {

/// Conveniences for tools and experiments: objects, headings on the floor, files and times.
class myHelp {
public:
    /// The first of each, in their order.
    template <class T>
    static std::vector<T> ClearRepetition(const std::vector<T>& listData)
    {
        std::vector<T> distinct;
        for (const T& item : listData) {
            if (std::ranges::find(distinct, item) == distinct.end())
                distinct.push_back(item);
        }
        return distinct;
    }

    /// `position` and `scale` are local to `parent`; `rotation` is in the world.
    static Handle<SceneObject> CloneAndSetParent(const Handle<SceneObject>& target, const Handle<SceneObject>& parent,
                                                 Vec3 position, Quat rotation, Vec3 scale);

    /// Logs, and gives nothing, when either is missing.
    static Handle<SceneObject> CloneAndSetParent(const Handle<SceneObject>& target, const Handle<SceneObject>& parent);
    static Handle<SceneObject> createSceneObject(std::string name, const Handle<SceneObject>& parent);

    /// Among the direct children only.
    static Handle<SceneObject> GetChildObjWithName(const Handle<SceneObject>& parent, std::string_view name);
    static void DelAllChild(const Handle<SceneObject>& parent);

    /// The children are switched off and out of the tree when this returns.
    static void ClearChildsImmediate(const Handle<SceneObject>& parent);

    /// The heading from `a` to `b`, from +z towards +x: in radians, and then in degrees.
    static float angleAB(Vec3 a, Vec3 b);
    static float GetAngleY(Vec3 a, Vec3 b);

    /// Degrees from +x towards +z, above -90 and up to 270.
    static float GetAngle(Vec3 startPos, Vec3 endPos);

    static Vec2 Vec3ToVec2(Vec3 a) { return {a.x, a.z}; }
    static Vec3 Vec2ToVec3(Vec2 a) { return {a.x, 0, a.y}; }

    /// One of the pieces between underscores.
    static std::string SplitString(std::string_view text, int index);
    static int StrToInt(std::string_view text);

    /// Fills the described fields that the text names. An empty text changes nothing.
    template <class T>
    static void SetJsonStrToObj(std::string_view text, T& obj)
    {
        if (!text.empty())
            ReadJson(obj, ParseJson(text));
    }

    /// Empties a folder.
    static void DelectDir(const std::filesystem::path& srcPath);

    /// Writes one line, under the file name in lower case.
    static void CreateFile(const std::filesystem::path& path, std::string_view filename, const std::string& info);

    /// The file's lines, joined without their breaks.
    static std::string ReadTxt(const std::filesystem::path& filePath);

    /// From milliseconds, in local time.
    static DateTime UnixTimeToDateTime(std::int64_t unixTimeStamp);

    /// "26:05" for a day, two hours and five minutes.
    static std::string TimeSpanToString(TimeSpan span);
    static std::string TimeSpanToString1(TimeSpan span) { return TimeSpanToString(span); }
};

} // namespace lorimel
