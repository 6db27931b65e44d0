/*
 * Collects helpers for cloning and clearing scene objects, measuring angles between points, and
 * handling small text files and times. CreateFile and ReadTxt belong together, the one adding a
 * line break that the other strips. The three angle functions differ in unit, zero direction and
 * range, so they cannot replace one another.
 */
#include "framework/util/myHelp.h"

#include "engine/core/Strings.h"
#include "engine/object/Scene.h"
#include "framework/assets/AssetUtil.h"
#include "framework/scene/SceneObjectVisitor.h"
#include "framework/text/StringUtils.h"
#include "framework/util/Global.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

// Expects a valid target, unlike the shorter overload below, which checks its arguments.
Handle<SceneObject> myHelp::CloneAndSetParent(const Handle<SceneObject>& target, const Handle<SceneObject>& parent,
                                              Vec3 position, Quat rotation, Vec3 scale)
{
    Handle<SceneObject> copy = Instantiate(target, parent);
    copy->SetRotation(rotation);
    copy->SetLocalScale(scale);
    copy->SetLocalPosition(position);
    return copy;
}

Handle<SceneObject> myHelp::CloneAndSetParent(const Handle<SceneObject>& target, const Handle<SceneObject>& parent)
{
    if (target && parent)
        return Instantiate(target, parent);
    // If both are missing, the message names the clone target. The caller gets an empty handle and
    // has to test for it.
    Global::LogError(target ? "parent为空" : "CloneTarget为空");
    return {};
}

Handle<SceneObject> myHelp::createSceneObject(std::string name, const Handle<SceneObject>& parent)
{
    return SceneObject::Create(std::move(name), parent);
}

// Looks at direct children only and gives the first with exactly this name, or null.
Handle<SceneObject> myHelp::GetChildObjWithName(const Handle<SceneObject>& parent, std::string_view name)
{
    const auto children = parent->ChildView();
    const auto found = std::ranges::find(children, name, &SceneObject::Name);
    return found == children.end() ? nullptr : *found;
}

void myHelp::DelAllChild(const Handle<SceneObject>& parent)
{
    SceneObjectVisitor::RemoveAllChildren(parent);
}

void myHelp::ClearChildsImmediate(const Handle<SceneObject>& parent)
{
    if (!parent)
        return;
    for (const Handle<SceneObject>& child : parent->Children()) {
        child->SetActive(false);
        // Detached at once, so the parent no longer counts the child, whenever the destruction
        // takes effect. This changes the parent's list during the loop, which therefore relies on
        // Children() giving a list of its own.
        child->SetParent(nullptr);
        Destroy(child);
    }
}

// Radians from the +z direction, growing towards +x: a point due +x gives pi / 2 and one due -x
// gives 3 * pi / 2. A difference in height also affects the result.
float myHelp::angleAB(Vec3 a, Vec3 b)
{
    // Rounding can push the component slightly past 1, for which acos would give NaN.
    const float angle = std::acos(std::clamp(Normalized(b - a).z, -1.0f, 1.0f));
    return b.x >= a.x ? angle : 2 * kPi - angle;
}

float myHelp::GetAngleY(Vec3 a, Vec3 b)
{
    // `a` itself counts as lying due +x of itself.
    constexpr float kLevel = 90;
    if (a.z == b.z && a.x == b.x)
        return kLevel;
    const float degrees = glm::degrees(std::atan2(b.x - a.x, b.z - a.z));
    // The range is above 0 up to 360: due +z gives 360 rather than 0, and due -x turns -90 into
    // 270.
    return degrees > 0 ? degrees : degrees + 360;
}

// Degrees from +x towards +z, from above -90 up to 270. (-1, -1) in x and z gives -135 + 360 =
// 225, while (1, -1) stays at -45.
float myHelp::GetAngle(Vec3 startPos, Vec3 endPos)
{
    const Vec3 way = endPos - startPos;
    const float degrees = glm::degrees(std::atan2(way.z, way.x));
    return way.x <= 0 && way.z < 0 ? degrees + 360 : degrees;
}

// Counts from 0, so index 1 of "a_b_c" is "b"; an index past the last part throws.
std::string myHelp::SplitString(std::string_view text, int index)
{
    return Split(text, '_').at(index);
}

int myHelp::StrToInt(std::string_view text)
{
    return StringUtils::StringToInt(text);
}

// Empties the folder, subfolders included, but keeps the folder itself. A path that does not exist
// throws.
void myHelp::DelectDir(const std::filesystem::path& srcPath)
{
    for (const auto& entry : std::filesystem::directory_iterator{srcPath})
        std::filesystem::remove_all(entry);
}

void myHelp::CreateFile(const std::filesystem::path& path, std::string_view filename, const std::string& info)
{
    // The name is stored in lower case, so readers have to ask for it that way.
    const std::filesystem::path file = path / ToLower(filename);
    DebugUtil::Log("Version path={}", file.string());
    AssetUtil::SaveTextToPersistent(file, info + "\n");
}

std::string myHelp::ReadTxt(const std::filesystem::path& filePath)
{
    std::optional<std::string> text = AssetUtil::ReadTextFromLocal(filePath);
    if (!text)
        throw std::runtime_error("there is no file " + filePath.string());
    // Removes every line break, not just the last, so "a\nb" is read as "ab".
    std::erase_if(*text, [](char c) { return c == '\n' || c == '\r'; });
    return *text;
}

// Takes milliseconds and gives local time.
DateTime myHelp::UnixTimeToDateTime(std::int64_t unixTimeStamp)
{
    return DateTime::FromUnixMilliseconds(unixTimeStamp).ToLocalTime();
}

// Days are folded into hours and seconds are dropped: 1 day, 2 hours and 5 minutes give "26:05". A
// negative span gives "00:00".
std::string myHelp::TimeSpanToString(TimeSpan span)
{
    span = std::max(span, TimeSpan{});
    return fmt::format("{:02}:{:02}", span.Days() * 24 + span.Hours(), span.Minutes());
}

} // namespace lorimel
