/*
 * Checks the static helpers of QZVHelper, from calendar sums and time texts to weighted draws and
 * picture loading, and the point list of SmoothPath. The calendar tests run on ModelTest, the
 * others are plain tests. Dates travel as whole numbers with year, month and day as decimal
 * digits, so 20270301 is 1 March 2027.
 */
#include "core/helper.h"

#include <gmock/gmock.h>

#include "core/util/smooth_path.h"
#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "support/model_test.h"
#include "support/temp_folder.h"

namespace lune {
namespace {

using testing::ElementsAre;

using HelperTest = ModelTest;

TEST_F(HelperTest, CalendarArithmeticHoldsInEveryTimeZone) {
    struct Case {
        int from, days, to;
    };
    // 2028 is a leap year, so 28 February to 1 March takes two days there and one in 2027. In the
    // second zone below, summer time begins on 14 March 2027, which leaves 47 hours between the
    // midnights of the 13th and the 15th; whole days taken from the seconds would give 1 instead
    // of 2.
    const Case cases[] = {{20280228, 2, 20280301},
                          {20270228, 1, 20270301},
                          {20270101, -1, 20261231},
                          {20270313, 2, 20270315},
                          {20270301, 0, 20270301}};
    for (const char* zone : {"UTC", "EST5EDT,M3.2.0,M11.1.0", "NZST-12"}) {
        WallClock::SetZone(zone);
        for (const Case& c : cases) {
            EXPECT_EQ(QZVHelper::diffDate(c.to, c.from), c.days) << zone << ' ' << c.from;
            EXPECT_EQ(QZVHelper::getDate(c.from, c.days), c.to) << zone << ' ' << c.from;
        }
        // One second before midnight, so one more second must count as a full day: the difference
        // is between calendar dates, not elapsed time.
        SetNow({2027, 3, 1, 23, 59, 59});
        EXPECT_EQ(QZVHelper::getCurDateValue(), kToday);
        EXPECT_EQ(QZVHelper::diffDateWithTimestamp(QZVHelper::Time() + 1, QZVHelper::Time()), 1);
    }
}

TEST_F(HelperTest, TimeTextsUseATwelveHourClock) {
    // The texts carry no mark for morning or afternoon, so midnight and noon both read "12" and
    // such a text cannot be turned back into a time.
    const std::pair<int, std::string> hours[] = {{0, "12"}, {9, "09"}, {12, "12"}, {23, "11"}};
    for (const auto& [hour, text] : hours) {
        SetNow({2027, 3, 1, hour, 4, 5});
        EXPECT_EQ(QZVHelper::ConvertTimeToStr(QZVHelper::Time()), "20270301" + text + "0405");
    }
    // The two texts treat -1 differently: the full one gives zeros, while the date alone takes it
    // as the second before 1970.
    EXPECT_EQ(QZVHelper::ConvertTimeToStr(-1), "00000000000000");
    EXPECT_EQ(QZVHelper::ConvertTimeToDateStr(0), "00000000");
    EXPECT_EQ(QZVHelper::ConvertTimeToDateStr(-1), "19691231");
    // 90061 is 25 * 3600 + 60 + 1. GetHMS lets the hours run past 24, GetDHMS carries them into a
    // day.
    EXPECT_THAT(QZVHelper::GetHMS(90061), ElementsAre(25, 1, 1));
    EXPECT_THAT(QZVHelper::GetDHMS(90061), ElementsAre(1, 1, 1, 1));
}

TEST_F(HelperTest, ATextThatIsNoDateReadsAsZero) {
    EXPECT_EQ(QZVHelper::convertDataStrToTime("19700102"), kDay);
    EXPECT_EQ(QZVHelper::convertDataStrToTime("0"), 0);
    EXPECT_EQ(QZVHelper::convertDataStrToTime("00000000"), 0);
    // Unlike the zeros above, these report an error as well as giving 0. The first two have the
    // right shape but name no real day, and must not roll over into the next month or year.
    for (const char* text : {"20270229", "20271301", "tomorrow"}) {
        const ExpectedError failure("convert data str to time failed");
        EXPECT_EQ(QZVHelper::convertDataStrToTime(text), 0);
    }
}

TEST(Helper, DrawsFollowTheirWeights) {
    std::array<int, 3> drawn{};
    int successes = 0;
    for (int i = 0; i < 4000; ++i) {
        ++drawn.at(QZVHelper::GetRandomByWeight({1, 0, 3}));
        successes += QZVHelper::GetRandomResult(0.3f, 4);
    }
    // Weights 1, 0 and 3 share 4000 draws as 1000, 0 and 3000. The tolerance of 150 is more than
    // four standard deviations, so chance alone hardly ever fails the test.
    EXPECT_NEAR(drawn[0], 1000, 150);
    EXPECT_EQ(drawn[1], 0);
    // Half of the tries succeed, not 0.3 of them: 0.3 of 4 is 1.2, and two of the whole numbers 0
    // to 3 lie below that.
    EXPECT_NEAR(successes, 2000, 150);
    EXPECT_EQ(QZVHelper::GetRandomByWeight({0, 0}), 0);
    EXPECT_FALSE(QZVHelper::GetRandomResult(1.2f, 100));
}

TEST(Helper, ReadsNumberTexts) {
    // Two parts give 2 * 1000 + 5, while a text of three parts gives the fixed value 100.
    EXPECT_EQ(QZVHelper::VersionCodeOf("2.5"), 2005);
    EXPECT_EQ(QZVHelper::VersionCodeOf("1.2.3"), 100);
    EXPECT_EQ(QZVHelper::String2Vector("1.5, -2,0"), Vec3(1.5f, -2, 0));
    EXPECT_THROW(QZVHelper::String2Vector("1,2"), Error);
}

TEST(Helper, AFlightBendsTowardsItsControlPoint) {
    // The middle point is a quarter of each end plus half of the control point: x = 0 + 1 + 1 and
    // y = 0 + 2 + 0.
    EXPECT_THAT(QZVHelper::GetFlyPath({0, 0, 0}, {2, 4, 0}, {4, 0, 0}, 3),
                ElementsAre(Vec3(0, 0, 0), Vec3(2, 2, 0), Vec3(4, 0, 0)));
}

TEST(Helper, APictureFileOfEitherFormatIsLoadedUprightAtTheSizeAskedFor) {
    const TempFolder folder;
    const std::string png = folder.Path() + "/picture";
    // Rows count from the bottom, so the blue pixel comes first and the red one lies on top. The
    // file name has no extension, so the format must be told from the content.
    Image{1, 2, {{0, 0, 255, 255}, {255, 0, 0, 255}}}.SavePng(png);
    for (const std::string& file : {png, std::string(SOURCE_DIR "/tests/core/red_over_blue.jpg")}) {
        const TexturePtr texture = QZVHelper::LoadImageIO(file, 6, 4);
        EXPECT_EQ(texture->Size(), Vec2(6, 4));
        EXPECT_GT(texture->GetPixel(5, 3).r, 240) << file;
        EXPECT_GT(texture->GetPixel(0, 0).b, 240) << file;
    }

    const std::string broken = folder.Path() + "/broken";
    // The file does not exist yet here; below, it holds only the first 40 bytes of a picture.
    EXPECT_THROW(QZVHelper::LoadImageIO(broken, 6, 4), Error);
    Files::Write(broken, Files::Read(SOURCE_DIR "/tests/core/red_over_blue.jpg")->substr(0, 40));
    EXPECT_THROW(QZVHelper::LoadImageIO(broken, 6, 4), Error);
}

TEST(SmoothPath, PassesThroughItsPointsAndJoinsALoopWithoutACorner) {
    const std::vector<Vec3> square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    const std::vector<Vec3> points = SmoothPath::PointList(square, 400);
    ASSERT_EQ(points.size(), 2000u);
    // Five input points times 400 make 2000 points, shared by four sides of 500 each. The start
    // itself is not in the list, so corner 1 is at index 499 and the last corner at 1999.
    for (int corner = 1; corner <= 4; ++corner) EXPECT_EQ(points[corner * 500 - 1], square[corner]);

    const Vec3 leaving = Normalized(points.front() - square.front());
    const Vec3 arriving = Normalized(points.back() - points[points.size() - 2]);
    // A dot product above 0.99 allows a turn of about 8 degrees at the seam, where straight sides
    // would meet at 90 degrees and give 0.
    EXPECT_GT(glm::dot(leaving, arriving), 0.99f);
}

}  // namespace
}  // namespace lune
