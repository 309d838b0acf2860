/*
 * Builds rows of comma-separated values and sends each through one channel to the table that suits
 * its subject. OnInit opens the channel and fills in the version and table names the rows depend
 * on, so it has to run first. Callers fill the shared store-visit and side-mode records as the
 * player goes along, and ReportRecharge and ReportLittleGame turn them into rows later. A value is
 * known by its position alone, so adding, dropping or moving one shifts every column after it.
 */
#include "services/reports/reporter.h"

#include <array>

#include "core/timer.h"
#include "economy/store/recharge_model.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "modes/mode_type.h"
#include "services/abtest/ab_test_model.h"
#include "services/reports/report_values.h"
#include "services/social/fb_mgr.h"
#include "services/stats/stats_data.h"
#include "ui/screen/define.h"

namespace lune {
namespace {

constexpr float kCohortEventDelay = 10;
constexpr float kErrorReportInterval = 15;
constexpr float kQuietAfterLaunch = 10;
// One error column holds this many characters. An error text spans two columns, hence the factor
// of two in GetErrorStack.
constexpr std::size_t kErrorColumnLength = 128;
/// The push-notification plug-in's parser logs errors that are none of ours.
constexpr std::string_view kForeignStackMarker = "PushParserPushParser.java";

// The quotes are part of the row, because the joining code adds none of its own.
std::string AdSource() {
    return Quoted(FBMgr::Inst().GetADSource());
}

/// The highest finished level as the player counts it.
int ShownFinishedLevel() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const AnswerData* level = levels.GetAnswerData(levels.ReadFinishLevel());
    // A finished level that has no entry in the catalogue is shown as 0.
    return level ? level->ShowLevelId : 0;
}

/// Counts characters, not bytes, so that a cut never falls inside one.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count) {
    // The result is a view into the argument, so the argument must outlive it. With a count of 2,
    // "aéb" gives "aé": "a" and "é" use up the count, the second byte of "é" is passed over, and
    // the cut falls at byte 3, where "b" starts.
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character.
        const bool startsCharacter = (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80;
        if (startsCharacter && count-- == 0) return utf8.substr(0, at);
    }
    // The text has no more than `count` characters and is returned whole.
    return utf8;
}

}  // namespace

Task QZVReporter::OnInit() {
    // Gives 10 - 15 = -5. ReportError wants more than 15 seconds since the last report, so the
    // first error can go out once the clock has passed 10 seconds.
    mLastReportErrorTime = kQuietAfterLaunch - kErrorReportInterval;
    mWire = ReportChannel::Open("GP", "en");
    RefreshInstallDays();
    mVersion = StatsData::shared().getCurVersionCode();
    mReportTable = "android_duzodudev4";
    mReportRechargeTable = "android_duzodudev_recharge4";
    mReportErrorTable = "android_duzodudev_error";

    // The day's first read fixes the figure, so it must come before any level is played.
    QZVLevelModel::Inst().GetLastDayMaxLevel();
    QZVTimer::Inst().After(kCohortEventDelay, [this] { TryReportFacebookEvent(); });
    co_return;
}

// `option` is sent as it stands, so the caller must already have put the values in column order
// and quoted the text ones.
std::string QZVReporter::DoReport(const std::string& table, const std::string& option) const {
    return mWire.Send(table, option);
}

// The day count is kept in a field for CommonHead to read. It can change while the game is
// running, so a report that needs today's figure calls this before it builds its row.
void QZVReporter::RefreshInstallDays() {
    mInstallDays = StatsData::shared().InstallDays();
}

// The result is itself a joined string. Passed as the first argument of another JoinValues, it
// opens that row with five columns, since strings are joined without quotes.
std::string QZVReporter::CommonHead() const {
    const StatsData& stats = StatsData::shared();
    return JoinValues(mVersion, stats.InstallVersion(), mInstallDays, stats.InstallDate(), AdSource());
}

void QZVReporter::ReportLevel(const ReportLevelInfo& info) {
    RefreshInstallDays();
    const QZVABTestModel& groups = QZVABTestModel::Inst();
    // The caller supplies the play's own figures. The head, the last day's highest level and two
    // experiment groups are added here, and the closing -1 fills a column the game has no value
    // for.
    DoReport(mReportTable,
             JoinValues(CommonHead(), QZVLevelModel::Inst().GetLastDayMaxLevel(), info.Level, info.Result,
                        info.Duration, info.Mode, info.Award, info.Shuffle, info.Hint, info.PickupNum, info.LetterNum,
                        info.WordNum, info.AnswerNum, info.WrongNum, info.ExtraWord, info.ExtraAnswer, info.Vip,
                        info.Diamond, info.ABTestDistributeNo, groups.GetFindModeChallengeTimeABTest(),
                        groups.GetLittleGameChallengeStartLevelTestId(), kNoValue));
}

void QZVReporter::ReportTest() {
    RefreshInstallDays();
    const StatsData& stats = StatsData::shared();
    const QZVABTestModel& groups = QZVABTestModel::Inst();
    // Whole-number sizes of a portrait screen would divide to 0 without the casts. On a screen
    // that is not narrow enough, the mask group is not asked for at all and -1 takes its column.
    const bool hasScreenMask =
        static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) < QZVDefine::MIN_ASPECT;

    // Braces, because a group may be drawn here and the draws should come in one order on every compiler.
    const std::array testGroups{groups.GetRechargeUITestId(),   hasScreenMask ? groups.GetScreenMaskTestId() : kNoValue,
                                groups.GetDishTestId(),         groups.GetShuffleTestId(),
                                groups.GetHintAutoPassTestId(), groups.GetLittleGameChallengeStartLevelTestId()};
    // The joined groups spread over six columns, in the order of the array, and three fillers
    // follow.
    DoReport("android_duzodudev_test9",
             JoinValues(mVersion, stats.InstallVersion(), AdSource(), mInstallDays, stats.InstallDate(),
                        ShownFinishedLevel(), QZVLevelManager::Inst().mCurrentLevelId, Join(testGroups, ","), kNoValue,
                        kNoValue, kNoValue));
}

void QZVReporter::ReportLetter(const ReportLevelLetterInfo& info) {
    RefreshInstallDays();
    // GetAnswerOrder adds 40 columns at the end. ReadFirstDatePlayerState can also write to the
    // store, because it saves a state that is still missing.
    DoReport(
        "android_duzodudev_letterlevel",
        JoinValues(CommonHead(), info.Level, info.Result, info.Duration, int{QZVRechargeModel::Inst().isVipPlayer()},
                   ReadFirstDatePlayerState(), QZVLevelManager::Inst().PlayerWrongCount, GetAnswerOrder()));
}

std::string QZVReporter::GetAnswerOrder() const {
    constexpr std::size_t kAnswerSlots = 20;
    std::array<int, kAnswerSlots> wrongCounts{};
    // The filler keeps an answer without a record apart from one with a wrong count of 0. The copy
    // below must come after the fill, or the order ids would start at 0.
    wrongCounts.fill(kNoValue);
    auto orderIds = wrongCounts;
    for (const auto& [word, answer] : QZVLevelManager::Inst().GetReportOrderDic()) {
        // The cast turns a negative index into a huge number, so one comparison rejects both ends:
        // 19 is kept, while 20 and -1 are skipped. If two words share an index, the later one in
        // the loop wins.
        if (const auto slot = static_cast<std::size_t>(answer.AnswerIndex); slot < kAnswerSlots) {
            wrongCounts[slot] = answer.WrongCount;
            orderIds[slot] = answer.OrderId;
        }
    }
    // If answer 1 alone has a record, with wrong count 2 and order id 3, the first twenty values
    // are -1,2,-1 and so on, and the next twenty are -1,3,-1 and so on.
    return JoinValues(Join(wrongCounts, ","), Join(orderIds, ","));
}

void QZVReporter::ReportLittleGame() {
    // This must be a reference, or the reset at the end would clear a copy and leave the shared
    // record as it was.
    ReportLittleGameInfo& play = LittleGameInfo();
    const int entry = play.RSubModeType == static_cast<int>(SubModeType::eNormal) ? 1 : 2;
    DoReport("android_duzodudev_littlegame2",
             JoinValues(CommonHead(), ShownFinishedLevel(), entry, play.GameType, play.PassRoundCount, play.Diamonds,
                        play.ReviveTimes, play.DoubleTimes, play.RestartTimes,
                        QZVABTestModel::Inst().GetLittleGameChallengeStartLevelTestId()));
    // The reset has to follow the report, which reads the same record.
    play.Reset();
}

void QZVReporter::RecordRechargeStart(RechargePlace place) {
    // The flag outlives a purchase, so a new visit must clear it, or the visit's ordinary report
    // would be held back.
    mIsReportForIapResult = false;
    ReportRechargeInfo& visit = RechargeInfo();
    visit.Place = place;
    visit.PayTotalMoney = 0;
    visit.MoneyList.clear();
}

void QZVReporter::ReportRecharge(bool isIapReturn, bool isGetFreeCoinReward) {
    // The flag stays set after the result has gone out, so closing the store later in the same
    // visit adds no second row.
    if (mIsReportForIapResult && !isIapReturn) return;
    RefreshInstallDays();
    const StatsData& stats = StatsData::shared();
    const QZVABTestModel& groups = QZVABTestModel::Inst();
    ReportRechargeInfo& visit = RechargeInfo();
    // The amounts are joined and then quoted as one text, so their commas do not split them into
    // columns. Their number goes just before them. The braces turn a bool into 1 or 0, which would
    // otherwise print as true or false.
    DoReport(mReportRechargeTable,
             JoinValues(mInstallDays, stats.InstallDate(), AdSource(), QZVLevelModel::Inst().ReadFinishLevel(),
                        QZVLevelManager::Inst().mCurrentLevelId, mVersion, stats.InstallVersion(),
                        static_cast<int>(visit.Place), FormatFloat(visit.PayTotalMoney), visit.MoneyList.size(),
                        Quoted(Join(visit.MoneyList, ",")), groups.GetStoreBannerABTest(), groups.GetRechargeUITestId(),
                        int{isGetFreeCoinReward}, int{visit.IsGameAdsVideoClick}, groups.GetGameAdsVideoTestId(),
                        kNoValue, kNoValue));
    // A click on the video counts for one report. RecordRechargeStart does not clear this flag.
    visit.IsGameAdsVideoClick = false;
}

std::string QZVReporter::GetErrorStack(const std::string& stack) const {
    // Tested before the version is put in front, because after that the text could not be empty
    // and ReportError would not see the case.
    if (stack.empty()) return {};
    // The version's digits count toward the 256 characters: a four-digit version leaves 252 for
    // the stack.
    return std::string(FirstCharacters(std::to_string(mVersion) + stack, 2 * kErrorColumnLength));
}

std::string QZVReporter::ReportError(const std::string& stack) {
    // The error may have come from the start-up or from the store itself, so only what is in memory is used here.
    if (stack.find(kForeignStackMarker) != std::string::npos) return {};
    const auto now = static_cast<float>(RealClock::SinceStart());
    if (now - mLastReportErrorTime <= kErrorReportInterval) return "timeout";
    // Set before the text is examined, so an empty stack starts a new interval as well.
    mLastReportErrorTime = now;

    const std::string text = GetErrorStack(stack);
    if (text.empty()) return "empty";
    // `first` points into `text`, which must stay unchanged until the report has been sent.
    const std::string_view first = FirstCharacters(text, kErrorColumnLength);
    // size() counts bytes, as substr does, so the second part begins exactly where the first one
    // ended, whatever characters it holds.
    const std::string rest = text.substr(first.size());
    // A text that fits the first column leaves nothing over, and '-1' fills the second.
    return DoReport(mReportErrorTable, JoinValues(Quoted(first), Quoted(rest.empty() ? "-1" : rest)));
}

}  // namespace lune
