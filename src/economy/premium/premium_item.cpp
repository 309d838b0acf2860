#include "economy/premium/premium_item.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/text.h"

namespace lune {
namespace {

/// The stored form of an item. Its members keep their order, and the expiry is a text.
using PremiumItemJson = nlohmann::ordered_json;

}  // namespace

std::string PremiumItem::getSaveKey(PremiumType type) {
    switch (type) {
        case PremiumType::eWeekCard: return "WeekCard";
        case PremiumType::eMonthCard: return "MonthCard";
        case PremiumType::ePremiumMembership: return "PremiumMembership";
    }
    return "Unknown";
}

void PremiumItem::save(PremiumType saveType) const {
    const PremiumItemJson record{{"type", static_cast<int>(saveType)},
                                 {"transid", transid ? PremiumItemJson(*transid) : PremiumItemJson()},
                                 {"lastTime", std::to_string(lastTime)}};
    Store().setStrDataByKey(getSaveKey(saveType), record.dump());
}

bool PremiumItem::read(PremiumType readType) {
    type = readType;
    const std::string text = Store().getStrDataByKey(getSaveKey(type));
    if (text.empty()) return false;

    const PremiumItemJson record = PremiumItemJson::parse(text);
    const PremiumItemJson id = record.value("transid", PremiumItemJson());
    transid = id.is_string() ? std::optional(id.get<std::string>()) : std::nullopt;
    lastTime = ParseLong(record.at("lastTime").get<std::string>());
    return true;
}

void PremiumItem::setItem(PremiumType pType, std::int64_t pLastTime, std::string pTransid) {
    type = pType;
    lastTime = pLastTime;
    transid = std::move(pTransid);
}

void PremiumItem::end() {
    lastTime = QZVHelper::Time();
    save(type);
}

bool PremiumItem::isItemValid() const {
    return QZVHelper::Time() < lastTime;
}

int PremiumItem::getLeftDays() const {
    const std::chrono::seconds left(lastTime - QZVHelper::Time());
    return left.count() < 0 ? -1 : static_cast<int>(std::chrono::floor<std::chrono::days>(left).count());
}

std::string PremiumItem::getLastDate() const {
    return QZVHelper::ConvertTimeToDateStr(lastTime);
}

void QZVPremiumData::init() {
    mWeekCard = initItem(PremiumType::eWeekCard);
    mMonthCard = initItem(PremiumType::eMonthCard);
    mPremiumMembership = initItem(PremiumType::ePremiumMembership);
}

PremiumItem QZVPremiumData::initItem(PremiumType type) {
    PremiumItem item;
    item.read(type);
    return item;
}

}  // namespace lune
