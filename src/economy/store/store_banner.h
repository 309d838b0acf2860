#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class Label;
class QZVRenderQueueModifier;
class Widget;

/// What a banner promotes: a diamond pack, or the premium cards.
enum class StoreBannerType { eNone = 0, eStore = 1, eBonus = 2 };

/// The board that a banner stands on.
enum class StoreBannerPlace {
    eNone = 0,
    eFirstSceneIcon = 1,
    eStore = 2,
    eFight = 3,
    eFirstSceneSetting = 4,
    eFightSetting = 5,
    eDailyReward = 6,
    eBonusReward = 7,
    eFreeCoin = 8,
    eSettlement = 9,
};

/// The small promotion that several boards carry in place of the ad banner. Its template is
/// "Prefabs/Common/StoreBanner", 540 by 120.
class StoreBanner : public QZVMono {
    REFLECTED(StoreBanner, QZVMono);

public:
    /// For the hosting board to call as it opens.
    void Init(StoreBannerType bannerType, StoreBannerPlace place, const std::string& uiName);
    /// For the hosting board to call as it closes.
    void Clear();

    void ShowStoreType();
    void ShowBonusType();
    void OnGetBtnClick();

private:
    Ref<Node> mStoreNode;
    Ref<Node> mBonusNode;
    Ref<QZVRenderQueueModifier> mStoreRenderQueue;
    Ref<QZVRenderQueueModifier> mBonusRenderQueue;
    Ref<Widget> mRenderAbove;
    Ref<Label> mStoreTag;
    StoreBannerType mBannerType = StoreBannerType::eNone;
    StoreBannerPlace mPlace = StoreBannerPlace::eNone;
    bool mHasJoinedPanel = false;
};

}  // namespace lune
