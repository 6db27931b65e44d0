#pragma once

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/time/DateTime.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class Animator;

/// What windows and live events share: countdown texts, server time, links, and the curves on which rewards fly.
class CommonUtil {
public:
    /// While false, the home screen ignores taps on the room and on its buttons.
    static inline bool allowClickItem = false;

    /// "01:05", or "01:02:05" from an hour on.
    static std::string displayTimeStr(int second);
    static std::string SecondToTimeFormat(int second) { return displayTimeStr(second); }

    /// "1H2M05S", without the fields that are zero.
    static std::string TimeFormat(int secondTime);

    /// Hours and minutes with their units in the player's language.
    static std::string TimeFormatForInfiniteLife(int second);
    static std::string fillFormat(int value);

    static DateTime UtcStartTime() { return DateTime::UnixEpoch(); }
    static std::int64_t ServerTimeMillsecond();
    static std::int64_t ServerTimeSecond() { return ServerTimeMillsecond() / 1000; }

    /// The reading is taken as it stands, whatever its kind.
    static std::int64_t DateTime2Seconds(DateTime time);

    /// A count beyond the calendar gives the epoch.
    static DateTime Millisecond2Datetime(std::uint64_t utc);
    static DateTime Second2Datetime(std::int64_t utc);

    /// The time left by the server's clock, or "Finished".
    static std::string CountDown(DateTime endTime, bool& isCountEnd);

    /// Both ends belong to the window.
    static bool IsActivityTimeZone(DateTime startTime, DateTime endTime);
    static bool IsActivityEndZone(DateTime endTime);

    static std::string ToBase64String(std::string_view value);
    static std::string UnBase64String(std::string_view value);
    static std::vector<std::uint8_t> ToBytes(std::string_view value) { return {value.begin(), value.end()}; }

    /// What comes before the first colon.
    static std::string ParseId(std::string_view id) { return std::string{id.substr(0, id.find(':'))}; }
    static bool isAndroid() { return true; }
    static void Log(std::string_view message);

    /// The tracked link with which the player invites a friend.
    static std::string CombineUrl(const std::string& urlName);

    /// Half a second when the clip cannot be found, and 0 when the controller has no clips at all.
    static float GetAnimTime(const Handle<Animator>& animator, std::string_view clipName);

    /// Control points beside the middle of a flight, which bend it one way or the other.
    static Vec3 midPoint(Vec3 first, Vec3 second);
    static Vec3 midPoint1(Vec3 first, Vec3 second);

    /// As far beyond `second` as `first` lies before it.
    static Vec3 GenerateTurningPoint(Vec3 first, Vec3 second);

    /// The point at `delta` on the Bezier curve of two or more control points.
    static Vec3 GetLerpPoint(std::span<const Vec3> points, float delta);

    /// A curved path in so many steps, both ends included, less any point at the origin or equal to the last.
    static std::vector<Vec3> SampleCurve(Vec3 start, Vec3 control, Vec3 end, int steps);
    static std::vector<Vec3> GenerateBezierPoints(Vec3 start, Vec3 end, int pointCount);
    static std::vector<Vec3> GenerateBezierPoints1(Vec3 start, Vec3 end, int pointCount);
};

} // namespace lorimel
