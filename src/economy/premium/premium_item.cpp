/*
 * Keeps premium items as JSON records in the store, one under the key of each type, and tells how
 * long they still run. Validity is just lastTime compared with the present, so nothing has to be
 * switched off at expiry. setItem changes memory only, and a save must follow for the change to
 * last.
 */
#include "economy/premium/premium_item.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/tools.h"
#include "engine/base/text.h"

namespace lune {
namespace {

/// The stored form of an item. Its members keep their order, and the expiry is a text.
using PremiumItemJson = nlohmann::ordered_json;

std::optional<std::string> TextMember(const PremiumItemJson& record, const char* name) {
    const auto member = record.find(name);
    if (member == record.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace

// These texts are storage keys: changing one would cut players off from the item saved under it.
std::string PremiumItem::getSaveKey(PremiumType type) {
    switch (type) {
        case PremiumType::eWeekCard: return "WeekCard";
        case PremiumType::eMonthCard: return "MonthCard";
        case PremiumType::ePremiumMembership: return "PremiumMembership";
    }
    return "Unknown";
}

void PremiumItem::save(PremiumType saveType) const {
    // The expiry is written as text because read accepts only a string there; a bare number would
    // count as damaged. A missing transid is stored as null, which TextMember turns back into
    // nullopt.
    const PremiumItemJson record{{"type", static_cast<int>(saveType)},
                                 {"transid", transid ? PremiumItemJson(*transid) : PremiumItemJson()},
                                 {"lastTime", std::to_string(lastTime)}};
    Store().setStrDataByKey(getSaveKey(saveType), record.dump());
}

bool PremiumItem::read(PremiumType readType) {
    // The type is set before anything can fail, so an item with nothing stored still knows its own
    // key when end saves it.
    type = readType;
    const std::string text = Store().getStrDataByKey(getSaveKey(type));
    if (text.empty()) return false;

    // With exceptions off, malformed text gives a discarded value in which no member is found, so
    // it fails the same check as a record without lastTime.
    const PremiumItemJson record = PremiumItemJson::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto expiry = TryParseLong(TextMember(record, "lastTime").value_or(""));
    if (!expiry || *expiry < 0) {
        QZVTools::LogError("The stored {} is damaged", getSaveKey(type));
        return false;
    }
    transid = TextMember(record, "transid");
    lastTime = *expiry;
    return true;
}

void PremiumItem::setItem(PremiumType pType, std::int64_t pLastTime, std::string pTransid) {
    type = pType;
    lastTime = pLastTime;
    transid = std::move(pTransid);
}

void PremiumItem::end() {
    // The present moment is enough, since isItemValid demands a time strictly before lastTime.
    lastTime = QZVHelper::Time();
    save(type);
}

bool PremiumItem::isItemValid() const {
    return QZVHelper::Time() < lastTime;
}

int PremiumItem::getLeftDays() const {
    const std::chrono::seconds left(lastTime - QZVHelper::Time());
    // Rounding down makes 90,000 seconds 1 day and 3,600 seconds 0. Negative spans are caught
    // first, so an item long expired also gives -1.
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
