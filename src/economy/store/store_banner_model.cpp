/*
 * Keeps a duplicate-free list of board names and lets the ad banner show while none of them is
 * open, so also while the list is empty.
 */
#include "economy/store/store_banner_model.h"

#include <algorithm>

#include "ui/framework/ui_manager.h"

namespace lune {

void QZVStoreBannerModel::AddBannerUI(const std::string& uiName) {
    if (std::ranges::find(mBannerUIList, uiName) == mBannerUIList.end()) mBannerUIList.push_back(uiName);
}

bool QZVStoreBannerModel::CanShowAdsBanner() const {
    return std::ranges::none_of(mBannerUIList, [](const std::string& name) { return Boards().IsOpen(name); });
}

}  // namespace lune
