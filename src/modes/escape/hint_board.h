#pragma once

#include <string>
#include <vector>

#include "core/mono.h"

namespace lune {

class Grid;
class HintItem;
class Sprite;
class Widget;

/// The panel of the escape board that shows a riddle's hint under a row of thinking dots.
class HintBoard : public QZVMono {
    REFLECTED(HintBoard, QZVMono);

public:
    /// From now on it appears on UIShowHintBoard.
    void Setup();
    void Init(std::vector<std::string> hintList);
    void Clear();
    /// Draws the rabbit who lives in the room ("girl" or "boy") beside the bulb, or its own for a room where none does.
    void DrawRabbit(const std::string& roomRabbit);

    /// Stays hidden for a riddle without hints.
    void Appear();
    void Disappear() { Owner().SetActive(false); }
    void OnCloseBtnClick() { Disappear(); }

private:
    void ShowBoard();
    void PlayBrainAnimation();
    void StopBrainAnimation();
    Task CoPlayBrainAnimation();

    Ref<Widget> mBgSprite;
    std::vector<Ref<HintItem>> mHintItemList;
    std::vector<Ref<Sprite>> mBrainDotList;
    Ref<Grid> mItemLayout;
    Ref<Sprite> mRabbit;
    /// The picture that the template gives mRabbit.
    std::string mOwnRabbit;
    int mAlreadyHintCount = 0;
    std::vector<std::string> mHintList;
};

}  // namespace lune
