#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Remembers which boards carry a store banner, so that the ad banner stays away while one of them is open.
class QZVStoreBannerModel : public QZVIModule, public Singleton<QZVStoreBannerModel> {
public:
    void AddBannerUI(const std::string& uiName);
    bool CanShowAdsBanner() const;

private:
    std::vector<std::string> mBannerUIList;
};

}  // namespace lune
