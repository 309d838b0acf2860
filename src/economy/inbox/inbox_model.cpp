/*
 * Holds the waiting gifts in memory and mirrors them to the store as one string, with '|' between
 * records and ',' between the four fields. OnInit rebuilds the list from that string. Collecting
 * credits the diamonds and removes the items in one transaction, and each removal writes the whole
 * list again.
 */
#include "economy/inbox/inbox_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "engine/base/text.h"

namespace lune {
namespace {

constexpr auto STR_INBOX_LIST = "InboxList";

/// The amounts come from outside, so their sum may be more than an int holds.
int DiamondsIn(std::span<const QZVInboxItemData> items) {
    using Limits = std::numeric_limits<int>;
    std::int64_t sum = 0;
    // Widened before the addition, as two ints could overflow already here. Rewards of 2000000000
    // and 1000000000 sum to 3000000000, which is then clamped to 2147483647 for a 32-bit int.
    for (const QZVInboxItemData& item : items) sum += std::int64_t{item.reward1} + item.reward2;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace

Task QZVInboxModel::OnInit() {
    initData();
    co_return;
}

void QZVInboxModel::initData() {
    mInboxNo = 0;
    mInboxItemList.clear();
    // A record "0,20,10,3" becomes an invite reward of 20 diamonds plus 10 bonus, with "3" as its
    // text. A record with another number of fields, or with a number that does not parse, is
    // dropped and the rest still load.
    for (const auto& record : Split(Store().getStrDataByKey(STR_INBOX_LIST), '|')) {
        const auto parts = Split(record, ',');
        if (parts.size() != 4) continue;
        const auto type = TryParseInt(parts[0]);
        const auto reward = TryParseInt(parts[1]);
        const auto bonus = TryParseInt(parts[2]);
        if (!type || !reward || !bonus) continue;
        // Not saved here, since the list is still incomplete and would overwrite the full one in
        // the store.
        addInboxItem(
            {.type = static_cast<QZVInboxType>(*type), .reward1 = *reward, .reward2 = *bonus, .param = parts[3]},
            false);
    }
}

void QZVInboxModel::addInboxItem(QZVInboxItemData data, bool isForceSave) {
    // The text can come from a friend's mail, and a separator in it would forge or spoil stored items.
    std::erase_if(data.param, [](char c) { return c == '|' || c == ','; });
    data.no = mInboxNo++;
    mInboxItemList.push_back(std::move(data));
    if (isForceSave) saveAllData();
}

void QZVInboxModel::saveAllData() const {
    std::vector<std::string> records;
    for (const QZVInboxItemData& item : mInboxItemList) {
        records.push_back(
            fmt::format("{0},{1},{2},{3}", static_cast<int>(item.type), item.reward1, item.reward2, item.param));
    }
    Store().setStrDataByKey(STR_INBOX_LIST, Join(records, "|"));
}

void QZVInboxModel::getInboxReward(int inboxNo) {
    const auto item = std::ranges::find(mInboxItemList, inboxNo, &QZVInboxItemData::no);
    if (item == mInboxItemList.end()) return;
    // Paid and struck off together, so that a gift is never collected twice.
    const Transaction transaction;
    // The credit comes first because removeItem erases the element, after which the iterator is no
    // longer valid.
    QZVPlayerData::Inst().IncDiamond(DiamondsIn({item, 1}));
    removeItem(inboxNo);
}

void QZVInboxModel::getInboxAllReward() {
    const Transaction transaction;
    QZVPlayerData::Inst().IncDiamond(DiamondsIn(mInboxItemList));
    removeAllItem();
}

void QZVInboxModel::removeItem(int itemNo) {
    std::erase_if(mInboxItemList, [itemNo](const QZVInboxItemData& item) { return item.no == itemNo; });
    saveAllData();
}

void QZVInboxModel::removeAllItem() {
    mInboxItemList.clear();
    saveAllData();
}

}  // namespace lune
