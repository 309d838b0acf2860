// Setting up a question: its clock, its picture and its words.

#include <algorithm>

#include "core/helper.h"
#include "core/tools.h"
#include "engine/assets/templates.h"
#include "engine/base/text.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "modes/find/find_mode_model.h"
#include "modes/find/ui_find_mode.h"
#include "modes/find/word_item.h"

namespace lune {
namespace {

// Up to four words are laid out two to a line; from five on there are three to a line.
constexpr int kMostWordsInTwoColumns = 4;
constexpr std::string_view kInstruction = "select ## words exits in the image.";

const std::string& RandomWordOf(const WordGroupData& group) {
    std::vector<int> weights = QZVFindModeModel::Inst().GetGroupWordWeightList();
    // Cuts the copied weights to one per word, so the drawn index stays inside the group. For a
    // group of 3 words, the 30 weights become 3.
    weights.resize(group.WordList.size());
    return At(group.WordList, QZVHelper::GetRandomByWeight(weights));
}

}  // namespace

// The order matters. ChooseWords needs the loaded picture for its id and its number of children,
// and both display steps need the words chosen there. Taps are allowed last, when buttons and
// objects agree.
void QZVUIFindMode::ShowLevel() {
    mRightTick->SetActive(false);
    mWrongCross->SetActive(false);
    mRightIdxList.clear();

    StartClock();
    LoadPicture();
    ChooseWords();
    ShowAnswerWord();
    ShowPictureWord();
    mCanClickWord = true;
}

void QZVUIFindMode::StartClock() {
    ResetProgress();
    const int limit = QZVFindModeModel::Inst().GetLimitTime(mSubModeType, mQuestionNum);
    QZVTools::Log("mlimit Time{0}", limit);
    // Set before the countdown starts, so that it runs from this question's limit.
    mCountdown = mLimitTime = static_cast<float>(limit);
    if (limit > 0) {
        StartCountdown();
    } else {
        // The previous question may have had a limit, and its clock must not run on into one
        // without.
        StopCountdown();
    }
}

void QZVUIFindMode::LoadPicture() {
    DestroyPicture();
    // The old id is still in mPicId, as DestroyPicture leaves it there, and is passed so that the
    // same picture does not come twice in a row.
    mPicId = mPicRandomer.GetRandomPicture(mPicId);
    mPicTrans = Node::Instantiate(Templates::Load("Prefabs/FindMode/" + std::to_string(mPicId)), mPictureRoot);
    mPicTrans->ResetPose();
}

void QZVUIFindMode::DestroyPicture() {
    if (mPicTrans) mPicTrans->Destroy();
}

void QZVUIFindMode::ChooseWords() {
    const QZVFindModeModel& model = QZVFindModeModel::Inst();
    const FindModeData& picture = *model.GetPictureData(mPicId);

    mRightWordList.clear();
    for (const int groupId : picture.GroupIdList) {
        // Word k belongs to child k, so groups beyond the last child are left out: 5 groups and 4
        // children give 4 words.
        if (std::ssize(mRightWordList) == mPicTrans->ChildCount()) break;
        mRightWordList.push_back(RandomWordOf(*model.GetGroupData(groupId)));
    }
    mWrongWordList = picture.WrongWordList;

    const int rightNum = model.GetRightWordNum(mQuestionNum);
    // Draws from a copy, so mRightWordList keeps the order of the children that ShowPictureWord
    // relies on.
    mShowWordList = mPicRandomer.GetRandomList(mRightWordList, rightNum);
    for (std::string& decoy : mPicRandomer.GetRandomList(mWrongWordList, model.GetWrongWrodNum(mQuestionNum))) {
        mShowWordList.push_back(std::move(decoy));
    }
    // With too few buttons the decoys go first, and only then right words.
    mShowWordList.resize(std::min(mShowWordList.size(), mWordItemList.size()));
    // The number of finds that CoAnswerRight waits for. A RightNum of 3 stays 3 with 8 buttons,
    // but becomes 2 with 2 buttons.
    mShowRightWordNum = std::min(rightNum, static_cast<int>(mWordItemList.size()));
    mDescription->SetText(ReplaceAll(kInstruction, "##", std::to_string(rightNum)));
}

void QZVUIFindMode::ShowAnswerWord() {
    std::vector<std::string> words = mShowWordList;
    // The list has the right words first, so unshuffled their positions would give them away.
    Random::Shuffle(words);
    for (const Ref<WordItem>& item : mWordItemList) {
        const bool isShown = item->GetIndex() < std::ssize(words);
        item->SetActive(isShown);
        // Removes the green or red left by the previous question's answers.
        item->ResetColor();
        if (isShown) item->SetWord(At(words, item->GetIndex()));
    }
    // Last, because the grid passes over hidden buttons.
    mGrid->SetMaxPerLine(std::ssize(words) > kMostWordsInTwoColumns ? 3 : 2);
    mGrid->Reposition();
}

void QZVUIFindMode::ShowPictureWord() {
    for (int k = 0; k < mPicTrans->ChildCount(); ++k) {
        const Ref<Node> object = mPicTrans->Child(k);
        if (k < std::ssize(mRightWordList)) {
            // Set before the sprite, whose name is built from it. AnswerRight later finds the
            // object by this same name.
            object->SetName(At(mRightWordList, k));
            object->Get<Sprite>()->SetSpriteName(mPicTrans->Name() + "_" + object->Name() + "_1");
        } else {
            object->SetActive(false);
        }
    }
}

}  // namespace lune
