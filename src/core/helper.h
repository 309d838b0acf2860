#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace lune {

class Node;
class Texture;

/// Small calculations that the whole game shares. A time is UTC seconds since 1970; a date is a local day as the
/// integer yyyyMMdd.
class QZVHelper {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr DateTime dateTime1970{};

    QZVHelper() = delete;

    // Clock and calendar

    /// Now, to the nearest second.
    static int64_t Time();
    /// Today.
    static int getCurDateValue();
    /// The date on which `time` falls.
    static int DateOf(int64_t time);
    /// Local "yyyyMMddhhmmss" with hours from 01 to 12; all zeros for a time of 0 or less.
    static std::string ConvertTimeToStr(int64_t time);
    /// Local "yyyyMMdd"; all zeros for the time 0.
    static std::string ConvertTimeToDateStr(int64_t time);
    /// Midnight UTC of "yyyyMMdd", or 0 when that is no date.
    static int64_t convertDataStrToTime(std::string_view dateStr);
    static int64_t convertDateToTimeStamp(DateTime time);
    static DateTime convertDateToTimeStamp(int64_t timestamp);
    /// Calendar days from `date2` to `date1`: positive when `date1` is later.
    static int diffDate(int date1, int date2);
    static int diffDateWithTimestamp(int64_t timestamp1, int64_t timestamp2);
    /// The date `diffDay` days after `date`.
    static int getDate(int date, int diffDay);
    /// Hours, minutes and seconds.
    static std::array<int, 3> GetHMS(int64_t second);
    /// Days, hours, minutes and seconds.
    static std::array<int, 4> GetDHMS(int64_t second);

    // Chance

    /// An index drawn in proportion to its weight; 0 when there is no weight at all.
    static int GetRandomByWeight(const std::vector<int>& weightList);
    /// True with the probability `scale`, rounded up to a multiple of 1 / `sampleNum`; false outside [0, 1].
    static bool GetRandomResult(float scale, int sampleNum);

    // Numbers and their texts. A text of the wrong shape is an error.

    static bool IsFloatEqual(float a, float b);
    /// Clamps, despite its name.
    static int Lerp(int value, int min, int max);
    /// Reads "x,y".
    static Vec2 String2Vector2(std::string_view str);
    /// Reads "x,y,z".
    static Vec3 String2Vector(std::string_view str);
    /// Appends the integers of "1,2,3".
    static void readNumList(std::string_view str, std::vector<int>& numList);
    static std::string getNumListStr(const std::vector<int>& numList);
    /// The app's version "a.b" as a * 1000 + b; 100 for a version of any other shape.
    static int GetCurVersionCode();
    static int VersionCodeOf(std::string_view versionName);

    // Curves and drawing

    /// A point of the quadratic curve from `p0` to `p2`.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    /// `segmengNum` points of that curve, both ends among them.
    static std::vector<Vec3> GetFlyPath(Vec3 from, Vec3 ctrlPt, Vec3 to, int segmengNum = 10);
    /// Queues every skeleton and particle effect at or below the node, hidden ones too.
    static void SetRenderQueue(const Ref<Node>& particle, int renderQueue);
    /// The same for drawn lines.
    static void SetCanvasRenderQueue(const Ref<Node>& particle, int renderQueue);

    // Files

    /// The data folder, ending in "/".
    static std::string getSavePath();
    static bool removeFile(const std::string& filePath);
    static bool copyFile(const std::string& srcPath, const std::string& tarPath);
    /// A PNG or JPEG file, stretched to that size. A missing or damaged file is an error.
    static std::shared_ptr<Texture> LoadImageIO(const std::string& filePath, int width, int height);
};

}  // namespace lune
