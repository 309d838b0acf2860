#pragma once

#include <cstdint>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The wallet: diamonds, VIP coins and the VIP tier. Every change is saved at once.
///
/// A silent change raises no DiamondChangeEvent; its caller raises one when the flying diamonds land.
class QZVPlayerData : public QZVIModule, public Singleton<QZVPlayerData> {
public:
    int mDiamond = 0;
    int mVipCoin = 0;
    int mVipLevel = 0;
    /// Whether a level had been opened before this run.
    bool mIsActive = false;
    /// The lowest balance of the install day.
    int mFirstDayMinDiamonds = 0;

    Task OnInit() override;

    void IncDiamond(int num, bool sendMsg = true);
    void IncDiamondWithoutMsg(int num) { IncDiamond(num, false); }
    /// False, with nothing changed, when the balance is too small.
    bool DecDiamond(int num, bool sendMsg = true);
    bool DecDiamondWithoutMsg(int num) { return DecDiamond(num, false); }
    /// Raises DiamondChangeEvent for `num` diamonds that were credited silently earlier.
    void AnnounceCredit(int num) const;
    /// The saved balance. A new player's is granted here.
    int ReadDiamond();
    void SaveDiamond(int diamond);

    void IncVipCoin(int incNum);
    /// False when there are too few. The tier stays as it is.
    bool DecVipVoin(int decNum);
    int ReadVipCoin() const;
    void SaveVipCoin(int num);
    int ReadVipLevel() const;
    void SaveVipLevel(int vipLevel);

    int64_t ReadActiveTime() const;
    /// Saves nothing once an earlier run has.
    void SaveActiveTime(int64_t activeTime);

    void checkFirstDayMinDiamonds();
    int readFirstDayMinDiamonds() const;
    void saveFirstDayMinDiamonds(int diamonds);
    /// For reports: 0 on the install day, later 1 (nearly ran out that day), 2, or 3 (never fell below the grant).
    int getTypeByFirstDayMinDiamonds() const;

private:
    static constexpr const char* DIAMOND_DB_KEY = "PlayerDiamond";
    static constexpr const char* VIPCOIN_DB_KEY = "PlayerVipCoin";
    static constexpr const char* VIPLEVEL_DB_KEY = "PlayerVipLevel";
    static constexpr const char* ACTIVE_TIME_DB_KEY = "PlayerActiveTime";
    static constexpr const char* FIRST_DAY_MIN_DIAMONDS_KEY = "FirstDayMinDiamonds";

    void ChangeDiamond(int change, bool sendMsg);
};

}  // namespace lune
