/*
 * Provides the stateless calculations behind random draws, number texts, version codes, flight
 * curves and save files. They are largely independent of each other: the current version code is
 * the SDK's version text put through the general conversion, and a flight path is the curve
 * function sampled at even steps. The file operations report a failure as a log entry and a false
 * result, so callers need to look at the result.
 */
#include "core/helper.h"

#include <filesystem>
#include <limits>
#include <numeric>

#include "core/bridge/sdk_helper.h"
#include "core/tools.h"
#include "engine/app/application.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace lune {

// Draws a number below the sum and walks the list, taking off each weight until the draw falls
// inside one. With weights {2, 3, 5} the sum is 10; a draw of 4 passes the first weight, leaving
// 2, and 2 < 3 picks index 1. A weight of 0 is not picked, since the draw does not go below it.
int QZVHelper::GetRandomByWeight(const std::vector<int>& weightList) {
    const int sum = std::reduce(weightList.begin(), weightList.end());
    // Catches an empty list too, and avoids drawing from an empty range.
    if (sum == 0) return 0;
    int draw = Random::Range(0, sum);
    for (int index = 0; const int weight : weightList) {
        if (draw < weight) return index;
        draw -= weight;
        ++index;
    }
    return 0;
}

bool QZVHelper::GetRandomResult(float scale, int sampleNum) {
    if (scale < 0 || scale > 1 || sampleNum <= 0) return false;
    // With a scale of 0.25 and 10 samples, 2.5 is above the draws 0, 1 and 2, so the chance is 3
    // in 10. More samples bring it closer to the scale.
    return static_cast<float>(sampleNum) * scale > static_cast<float>(Random::Range(0, sampleNum));
}

bool QZVHelper::IsFloatEqual(float a, float b) {
    return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

int QZVHelper::Lerp(int value, int min, int max) {
    return value < min ? min : std::min(value, max);
}

Vec2 QZVHelper::String2Vector2(std::string_view str) {
    const std::vector<std::string> parts = Split(str, ',');
    return {ParseFloat(At(parts, 0)), ParseFloat(At(parts, 1))};
}

Vec3 QZVHelper::String2Vector(std::string_view str) {
    const std::vector<std::string> parts = Split(str, ',');
    return {ParseFloat(At(parts, 0)), ParseFloat(At(parts, 1)), ParseFloat(At(parts, 2))};
}

void QZVHelper::readNumList(std::string_view str, std::vector<int>& numList) {
    for (const std::string& part : Split(str, ',')) numList.push_back(ParseInt(part));
}

std::string QZVHelper::getNumListStr(const std::vector<int>& numList) {
    return Join(numList, ",");
}

int QZVHelper::GetCurVersionCode() {
    return VersionCodeOf(QZVSdkHelper::Inst().GetVersionStr());
}

// "3.12" gives 3 * 1000 + 12 = 3012, while "3.1.2" has three parts and gives 100. That is below
// the code of any version from 1.0 on, so an unknown version compares as older. The order holds
// while the minor number stays under 1000: "1.1000" and "2.0" would both give 2000.
int QZVHelper::VersionCodeOf(std::string_view versionName) {
    constexpr int kUnknownVersion = 100;
    const std::vector<std::string> parts = Split(versionName, '.');
    if (parts.size() != 2) return kUnknownVersion;
    const std::optional<int> major = TryParseInt(parts[0]);
    const std::optional<int> minor = TryParseInt(parts[1]);
    return major && minor ? *major * 1000 + *minor : kUnknownVersion;
}

Vec3 QZVHelper::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the middle point
    // pulls the curve towards itself.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> QZVHelper::GetFlyPath(Vec3 from, Vec3 ctrlPt, Vec3 to, int segmengNum) {
    // Ten points span nine steps, so i / 9 runs from 0 to 1 and reaches both ends. The minimum of
    // 1 prevents a division by zero when a single point is asked for, which is then the start.
    const auto last = static_cast<float>(std::max(segmengNum - 1, 1));
    std::vector<Vec3> path;
    // A negative count would turn into a huge size in the cast; here it yields an empty path.
    path.reserve(static_cast<std::size_t>(std::max(segmengNum, 0)));
    for (int i = 0; i < segmengNum; ++i)
        path.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / last, from, ctrlPt, to));
    return path;
}

std::string QZVHelper::getSavePath() {
    return Application::DataFolder() + "/";
}

bool QZVHelper::removeFile(const std::string& filePath) {
    std::error_code error;
    // A file that does not exist sets no error, so removing it counts as success.
    std::filesystem::remove(filePath, error);
    if (error) QZVTools::LogError("remove file error, file : {0} , exception : {1}", filePath, error.message());
    return !error;
}

bool QZVHelper::copyFile(const std::string& srcPath, const std::string& tarPath) {
    std::error_code error;
    // Without the overwrite option, an existing target would make the copy fail.
    std::filesystem::copy_file(srcPath, tarPath, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        QZVTools::LogError("copy file error, source file : {0} , target file : {1} ,exception : {2}", srcPath, tarPath,
                           error.message());
    }
    return !error;
}

}  // namespace lune
