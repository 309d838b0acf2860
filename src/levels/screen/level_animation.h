#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/mono.h"
#include "levels/logic/level_callback.h"

namespace lune {

class DropAnimation;
class QZVUILevel;
class Skeleton;

enum class LevelAnimationType {
    eNone,
    eEnterLevel,
    eExitLevel,
    eContinueWrong2,
    eContinueWrong3,
    eAnswerRight,
    eLevelSuccess,
    eGood,
    eGreat,
    eAmazing,
    eExcellent,
};

/// The level screen's show: the dish coming and going, the two children at the table, praise and hint effects.
class QZVLevelAnimation : public QZVMono {
    REFLECTED(QZVLevelAnimation, QZVMono);

public:
    using Tiles = std::vector<Ref<Node>>;

    void Setup(const Ref<QZVUILevel>& levelUI);
    void Clear() { StopAllTasks(); }
    /// Only the entry uses the tiles. The types that have an operation of their own for the children do nothing.
    void PlayAnimation(LevelAnimationType type, LevelAniFinishCallback callback = {}, Tiles tiles = {});

    /// Brings the dish in. The tiles, if any are given, then fade in and tilt.
    void LevelEnterAni(LevelAniFinishCallback callback, Tiles tiles = {});
    void LevelExitAni(LevelAniFinishCallback callback);
    Task CoLevelExit(LevelAniFinishCallback callback);
    /// The children tuck in.
    void LevelSuccessAni(LevelAniFinishCallback callback);

    void ExcitementAni(LevelAnimationType type);
    void PlayHintAni(const std::string& aniName, Vec3 worldPosition);
    void PlayHintDropAni(int diamonds, Callback callback);
    void PlayPickupDropAni(int diamonds, Callback callback);
    void PlayHintLuckyAni();

    void TibboEnterAni();
    void TibboIdleAni();
    void StopTrack1();
    /// The girl grows sleepy.
    void ContinueWrong2();
    /// The girl snores and the boy turns to his toy.
    void ContinueWrong3();
    /// Both wake up and cheer.
    void AnswerRightAni();

private:
    /// A child at the table: two skeletons that always play a pair of animations.
    struct Child {
        Ref<Skeleton> upper, lower;

        /// `stem` is the two animations' name without the ending that tells the halves apart.
        void Play(const std::string& stem, bool loop, int track = 0) const;
        float Length(const std::string& stem) const;
        bool IsPlaying(const std::string& stem) const;
    };
    /// A state that a child drifts into, stays in and may come out of.
    struct Mood {
        const char* begin;
        const char* stay;
        const char* end;
    };
    static const Mood kSleepy, kSnoring, kPlaying;

    Child Girl() const { return {mTibboGirlUpperAni, mTibboGirlLowerAni}; }
    Child Boy() const { return {mTibboBoyUpperAni, mTibboBoyLowerAni}; }

    Task CoLevelEnter(LevelAniFinishCallback callback, Tiles tiles);
    Task CoLevelSuccess(LevelAniFinishCallback callback);
    void SetMood(TaskHandle& task, const Child& child, const Mood& mood);
    static bool IsInMood(const Child& child, const Mood& mood);
    static Task CoEnterMood(Child child, Mood mood);
    Task CoCheerUp(Child child, Mood mood);
    Task CoHappy();

    Ref<Node> mDishObj;
    Ref<Node> mGirlTrans, mBoyTrans;
    Ref<Skeleton> mTibboGirlUpperAni, mTibboGirlLowerAni, mTibboBoyUpperAni, mTibboBoyLowerAni;
    TaskHandle mGirlMoodTask, mBoyMoodTask;
    Ref<Skeleton> mExcitementAni, mHintAni;
    Ref<DropAnimation> mHintDropAni, mPickupDropAni;
    /// The praise banner's attachments, as "text|background".
    std::map<LevelAnimationType, std::string> mSkinMap;
};

}  // namespace lune
