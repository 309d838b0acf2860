/*
 * Takes the text answers that come back through QZVSdkHelper and hands them on to the game.
 * Helpers in the unnamed namespace parse and check; the handlers then change the models for
 * levels, diamonds, ads and inbox, or raise a QZVEvent. Handlers that parse JSON catch the
 * exception of a bad answer and log it, so it does not reach the caller. Two of them unlock levels
 * by different numbers: SyncDataEnd gets the number the player sees, OnUpdateRankEnd a level id.
 */
#include <algorithm>
#include <charconv>

#include "core/bridge/sdk_helper.h"
#include "core/config/app_model.h"
#include "core/event.h"
#include "core/player_data.h"
#include "core/tools.h"
#include "core/util/json_values.h"
#include "economy/inbox/inbox_model.h"
#include "economy/store/recharge_model.h"
#include "engine/base/text.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "services/abtest/ab_test_model.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/notifications/local_notification_model.h"
#include "ui/common/ui_message.h"
#include "ui/framework/ui_manager.h"

namespace lune {

using nlohmann::json;

REGISTER_CLASS(QZVSdkHelper) {
    METHOD(HandleIAPPaidResult);
    METHOD(SyncDataEnd);
    METHOD(OnUpdateRankEnd);
    METHOD(OnFetchRankEnd);
    METHOD(OnQueryMailResult);
    METHOD(HandleAskFriendResult);
    METHOD(OnOpenUrlFailed);
    METHOD(CheckABTestCallBack);
    METHOD(DownloadFileCallBack);
    METHOD(VersionUpdateCheckResult);
    METHOD(OnEnterBackgroundWithLocalNotification);
    METHOD(HandleSubscribeInfo);
    METHOD(OnFacebookLogin);
    METHOD(OnFacebookShare);
    METHOD(OnPlayAds);
    METHOD(OnPlayBackAds);
    METHOD(OnPlayRewardAds);
    METHOD(OnRefreshAdsOrder);
    METHOD(OnRefreshBackAdsOrder);
    METHOD(OnRefreshBannerAdsOrder);
    METHOD(OnRefreshRewardAdsOrder);
}

namespace {

/// An empty text reads as null, which holds nothing that any callback looks for.
json ParseAnswer(const std::string& text) {
    return text.empty() ? json() : json::parse(text);
}

/// Opens the level that the player knows by that number, or else the last one, and returns its id. Returns 0 when the
/// player can reach it already.
int UnlockShownLevel(int shownLevel) {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    int id = levels.ReadFinishLevel();
    const AnswerData* finished = levels.GetAnswerData(id);
    const int shownFinished = finished ? finished->ShowLevelId : 0;
    QZVTools::Log("show {0}, {1}", shownFinished, id);
    // With shown level 10 finished, 11 is next anyway and gives 0, while 12 goes on to the search.
    // Without data for the finished id, shownFinished is 0, so numbers up to 1 are turned away.
    if (shownLevel <= shownFinished + 1) return 0;

    // Walks up by id, since ids and shown numbers can differ. The id moves on only to a level that
    // exists, so when no number matches it ends on the last id before the first gap.
    while (const AnswerData* next = levels.GetAnswerData(id + 1)) {
        ++id;
        // Butterfly levels are numbered among themselves, so theirs is not the number meant.
        if (next->ShowLevelId == shownLevel && !next->IsButterfly()) break;
    }
    levels.unlockLevel(id);
    QZVTools::Log("unlock {0}", id);
    return id;
}

// Here maxLevel is an id. The unlock comes first, so that the boards refreshed after it can show
// the new state.
void UnlockRankedLevel(int maxLevel) {
    QZVLevelModel::Inst().unlockLevel(maxLevel);

    if (Boards().IsOpen("SelectCategory")) Boards().CallUIMethod("SelectCategory", "UpdateView");
    if (Boards().IsOpen("SelectLevel")) Boards().CallUIMethod("SelectLevel", "Reset", {maxLevel});
    // An open Level board is not refreshed; the id is left with the level manager instead.
    if (Boards().IsOpen("Level")) QZVLevelManager::Inst().mFacebookUnlockId = maxLevel;
    QZVUIMessage::QuickMsg(fmt::format("The last level have synchronized to {0}!", maxLevel));
}

// Turns one mail into an inbox item. A gift of 5 diamonds from friend 77, named Ann, gets the
// param "Ann-5-77".
QZVInboxItemData ReadFriendGift(const json& mail) {
    const int64_t friendId = ParseLong(RequireText(mail, "frdId"));
    // The value is dropped; the call is there to refuse a mail without it.
    RequireInt(mail, "mailType");
    const int diamond = RequireInt(mail, "diamond");
    return {.type = QZVInboxType::eFriendSend,
            .reward1 = diamond,
            .param = fmt::format("{0}-{1}-{2}", QZVSdkHelper::Inst().FBGetNameByID(friendId), diamond, friendId)};
}

/// "%40" as "@", and so on; a "%" that two hexadecimal digits do not follow stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must lie within the text: for "%4", 0 + 2 < 2 fails and the "%" is copied.
        // The pointer test makes sure both were read, since from_chars stops after one digit in
        // "%4g".
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

/// Names what could not be opened, so that the player can get there by other means: the mail's address, or the
/// page without its scheme, as it would be typed.
std::string UnopenedLinkNotice(std::string_view url) {
    const auto [scheme, rest] = CutAt(url, ':');
    if (ToLower(scheme) == "mailto") {
        // The query is cut off before decoding; the other way round, an encoded "?" in the address
        // would cut it short.
        return fmt::format("No mail app to write to\n{0}", PercentDecoded(CutAt(rest, '?').first));
    }
    return fmt::format("No browser to open\n{0}", rest.starts_with("//") ? rest.substr(2) : rest);
}

}  // namespace

// Expects a product and an event code joined by "|": "gem|3" hands "gem" and 3 to the recharge
// model. With more or fewer parts the result is logged and dropped.
void QZVSdkHelper::HandleIAPPaidResult(const std::string& result) {
    const std::vector<std::string> parts = Split(result, '|');
    if (parts.size() != 2) {
        QZVTools::LogError("split iap result failed, result : {0}", result);
        return;
    }
    const int code = ParseInt(parts[1]);
    QZVTools::Log("handle iap result, produceId : {0} , event code : {1}", parts[0], code);
    QZVRechargeModel::Inst().handleIapResult(parts[0], code);
}

// Credits what the server granted, then reports it. The event follows a failed answer too, so that
// listeners learn the sync is over; both its numbers stay 0 until their step is reached.
void QZVSdkHelper::SyncDataEnd(const std::string& jsonData) {
    int credited = 0;
    int unlockLevel = 0;
    try {
        const json answer = ParseAnswer(jsonData);
        // An answer without a code yields an empty optional, which does not equal 0, so it is
        // passed over like one with an error code.
        if (FindInt(answer, "code") == 0) {
            const json& granted = answer.at("ret");
            // These three are read before anything changes, so an answer that lacks one of them
            // grants nothing.
            const int diamond = ParseInt(RequireText(granted, "diamond"));
            const int level = ParseInt(RequireText(granted, "level"));
            const int noAds = ParseInt(RequireText(granted, "noads"));
            QZVTools::Log("syncDataEnd : diamondNum : {0} , levelNum : {1} , noads : {2}", diamond, level, noAds);

            // A negative amount counts as 0, so a sync cannot take diamonds away.
            credited = std::max(diamond, 0);
            QZVPlayerData::Inst().IncDiamondWithoutMsg(credited);
            if (noAds == 1) {
                QZVAdsModel::Inst().SaveNoAdsState(1);
                QZVAdsManager::Inst().HideBannerAds();
            }
            unlockLevel = UnlockShownLevel(level);
        }
    } catch (const std::exception&) {
        QZVTools::LogError("parse sync-data failed");
    }
    QZVEvent::DataSyncEnd.Raise(unlockLevel, credited);
}

void QZVSdkHelper::OnUpdateRankEnd(const std::string& jsonData) {
    try {
        const QZVLevelModel& levels = QZVLevelModel::Inst();
        // Capped at the number of levels: out of 300, an answer of 500 becomes 300. A missing
        // number counts as 0.
        const int maxLevel =
            std::min(FindInt(ParseAnswer(jsonData), "maxLevel").value_or(0), levels.GetTotalLevelCount());
        // With id 10 finished, 11 is next anyway and changes nothing; 12 is unlocked.
        if (maxLevel > levels.ReadFinishLevel() + 1) UnlockRankedLevel(maxLevel);
    } catch (const std::exception& error) {
        QZVTools::LogError("parse data of updateRank failed: {0}", error.what());
    }
}

// The two lists run in parallel: levels[i] belongs to ids[i]. An empty "rankInfo" array still
// raises the event, with empty lists, but a missing one raises nothing.
void QZVSdkHelper::OnFetchRankEnd(const std::string& jsonData) {
    std::vector<int64_t> ids;
    std::vector<int> levels;
    try {
        const json answer = ParseAnswer(jsonData);
        const auto ranks = answer.find("rankInfo");
        if (ranks == answer.end() || !ranks->is_array()) return;
        for (const json& rank : *ranks) {
            ids.push_back(ParseLong(RequireText(rank, "userid")));
            levels.push_back(RequireInt(rank, "level"));
            QZVTools::Log("FetchRankHandle: userId: {0} , level : {1}", ids.back(), levels.back());
        }
    } catch (const std::exception& error) {
        QZVTools::LogError("parse data of fetchRank failed: {0}", error.what());
        // A failure between the two push_back calls leaves ids one longer than levels, so the
        // partial lists are not sent.
        return;
    }
    QZVEvent::FetchRankEnd.Raise(ids, levels);
}

// Reading stops at the first bad mail: if the third of five is bad, two are added and saved, and
// the last two are not read. The save comes once, after the loop.
void QZVSdkHelper::OnQueryMailResult(const std::string& jsonData) {
    bool added = false;
    try {
        const json mails = ParseAnswer(jsonData);
        if (!mails.is_array()) return;
        for (const json& mail : mails) {
            QZVInboxModel::Inst().addInboxItem(ReadFriendGift(mail), false);
            added = true;
        }
    } catch (const std::exception& error) {
        QZVTools::LogError("parse data of mail failed: {0}", error.what());
    }
    // The gifts before a bad one are the player's all the same.
    if (added) QZVInboxModel::Inst().saveAllData();
}

// The match is exact: "yes" in small letters raises false.
void QZVSdkHelper::HandleAskFriendResult(const std::string& result) {
    QZVEvent::AskFriendEnd.Raise(result == "Yes");
}

void QZVSdkHelper::OnOpenUrlFailed(const std::string& url) {
    QZVUIMessage::QuickMsg(UnopenedLinkNotice(url));
}

// Shares one event with DownloadFileCallBack; the status tells listeners which stage ended, and
// the text goes on unparsed.
void QZVSdkHelper::CheckABTestCallBack(const std::string& jsonData) {
    QZVEvent::UpdateABTestStatus.Raise(QZVABTestStatus::eCheckEnd, jsonData);
}

void QZVSdkHelper::DownloadFileCallBack(const std::string& result) {
    QZVEvent::UpdateABTestStatus.Raise(QZVABTestStatus::eDownloadEnd, result);
}

void QZVSdkHelper::VersionUpdateCheckResult(const std::string& result) {
    // Another answer leaves the flag as it was rather than clearing it; QZVAppModel::GoToUrl
    // clears it.
    if (result == "yes") QZVAppModel::Inst().setVersionCanUpdateStatus(true);
}

void QZVSdkHelper::OnEnterBackgroundWithLocalNotification(const std::string&) {
    QZVLocalNotificationModel::Inst().didEnterBackground();
}

}  // namespace lune
