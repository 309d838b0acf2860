/*
 * Declares a list row that is filled by level id and opens that level on a click.
 */
#pragma once

#include "core/mono.h"

namespace lune {

class Button;
class Label;
class Sprite;
struct AnswerData;

/// One row of the level list.
class LevelItem : public QZVMono {
    REFLECTED(LevelItem, QZVMono);

public:
    // Call it again whenever the row is reused, since a click opens the level given here last.
    void Refresh(int levelId);
    void OnItemClick();

private:
    void _RefreshSpecialSprite(const AnswerData& level, bool isSolved);
    void _RefreshPlayButton(const AnswerData& level, bool isSolved);

    Ref<Sprite> mSpeciallevelSprite;
    Ref<Label> mLevelLabel;
    Ref<Label> mLevelNumLabel;
    Ref<Label> mSpecialLabel;
    Ref<Label> mStateLabel;
    Ref<Node> mHeartObject;
    Ref<Button> mPlayBtn;
    int mLevelId = 0;
};

}  // namespace lune
