#pragma once

#include <string>

#include "core/mono.h"
#include "levels/logic/level_callback.h"

namespace lune {

class Panel;
class Particles;
class Sprite;

/// One cell of an answer row: empty, hinted or filled.
class Letter : public QZVMono {
    REFLECTED(Letter, QZVMono);

public:
    static constexpr Vec2 mSize{92, 92};
    static constexpr Vec2 GetSize() { return mSize; }

    void Init(char letter);
    /// Makes the cell fit for the pool, whatever it was in the middle of.
    void Clear();
    bool IsEmpty() const;
    void SetPosition(Vec3 position) { Owner().SetLocalPosition(position); }
    void ChangeSkin(int skinId);

    void RawSetLetter(char letter, float alpha, const LevelAniFinishCallback& callback = {});
    /// Pops the letter in. The callback comes as the letter begins to settle.
    void SetLetter(char letter, float delay, LevelAniFinishCallback callback);
    /// Shows the letter half transparent.
    void Hint(char letter, bool withAnim);
    void BlinkFrame();

    void ShowRewardDiamond();
    void HideRewardDiamond();
    /// Flies the cell's diamond to the counter.
    void ShowRewardAnimation(float delay, LevelAniFinishCallback callback);

    void BoomParticle();
    void LightParticle(float scale);

protected:
    void OnCreate() override;

private:
    /// The pictures are drawn for the dish, and shown smaller in a cell.
    static constexpr float mLetterScale = 0.57f;

    void ShowPicture(int skinId);
    void StopHintJump();
    void PutDiamondBack();
    Task CoIconAnimation(float delay, LevelAniFinishCallback callback);
    Task CoBgAnimation(float delay);
    Task CoRewardAnimation(float delay, LevelAniFinishCallback callback);
    Task CoHintJump();

    Ref<Sprite> mBg;
    Ref<Sprite> mIcon;
    Ref<Particles> mBoomParticle;
    Ref<Particles> mLightParticle;
    Ref<Node> mRewardDiamondObject;
    Ref<Sprite> mFrame;
    Ref<Sprite> mHintFrame;

    std::string mLetter;
    Ref<Panel> mPanel;
    Vec3 mOriginalIconPosition{0};
    TaskHandle mHintJump;
};

}  // namespace lune
