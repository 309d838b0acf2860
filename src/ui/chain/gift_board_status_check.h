#pragma once

#include "ui/chain/status_check.h"

namespace lune {

enum class RechargePlace;

/// Shows one offer a day to a player who is short of diamonds.
class QZVGiftBoardStatusCheck : public QZVStatusCheckBase {
public:
    void init() override;
    /// Also chooses the offer.
    bool checkShowBoard() override;
    void showBoard() override;

private:
    static constexpr const char* strLastShowGiftBoardDate = "LastShowGiftBoardDate";

    void Offer(const char* boardName, RechargePlace place);

    RechargePlace mPlace{};
};

}  // namespace lune
