// The letter tiles: their order, the shuffle, and how they answer a word.

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/letter_skin.h"
#include "levels/logic/level_base.h"
#include "levels/logic/node_effects.h"
#include "levels/logic/shuffles.h"
#include "levels/play/level_manager.h"
#include "services/abtest/ab_test_model.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

// Finds the dish's tile groups by word length, lays a level's letters on them and animates the
// tiles. The letter order is kept in mAlphabetList, and UpdateAlphabetLabel builds mColliders in
// step with it, so one index names the same letter, tile and collider; the indices in mDrawOrder
// rely on this. FindTiles has to run before the lookups, and SetupWord needs mLevelId to be set.
// Shuffles draw a new order, save it under the word and hold input while the tiles move.
constexpr float kSelectSeconds = 0.1f;
constexpr float kSelectedScale = 1.1f;
constexpr float kSecondsBetweenBounces = 0.1f;
constexpr ScaleStep kBounce[] = {
    {{0.9f, 0.9f}, 0.05f}, {{1.05f, 1.05f}, 0.08f}, {{0.95f, 0.95f}, 0.1f}, {{1, 1}, 0.12f}};
constexpr ScaleStep kShrinkBack[] = {{{1, 1}, 0.06f}};

/// Names the task that is scaling a tile, so that touching the tile again can end it.
std::string BounceTaskOf(const Node& tile) {
    return "Bounce" + tile.Name();
}

Task Bounce(Ref<Node> tile, Vec3 rest, float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await PlayScaleSteps(tile, kBounce, Vec2(rest));
}

// Four swings of 0.18 s take 0.72 s, so stopping after 0.73 s catches the tile close to its
// resting size. Setting the scale afterwards removes what is left.
Task Throb(Ref<Node> tile, Vec3 rest) {
    co_await PlayScaleSteps(tile, kShrinkBack, Vec2(rest));
    Tween::Scale(tile, 0.18f, rest * 1.06f).From(rest).PingPong();
    co_await Seconds(0.73f);
    Tween::Stop(tile, Tween::Kind::Scale);
    tile->SetLocalScale(rest);
}

// The 0.3 s wait leaves time for six swings of 0.05 s. The angle is then set to 0 because the
// tween can stop anywhere between -12 and 12 degrees.
Task Wobble(Ref<Node> tile) {
    constexpr float kDegrees = 12;
    Tween::Rotate(tile, 0.05f, kDegrees).From(-kDegrees).PingPong();
    co_await Seconds(0.3f);
    Tween::Stop(tile, Tween::Kind::Angle);
    tile->SetLocalAngle(0);
}

bool UsesPlainLinkAnimations() {
    return QZVABTestModel::Inst().GetWordLinkAnimTestId() == 0;
}

}  // namespace

// Each group is named after the word length it serves, so "5" holds the tiles for five-letter
// words. Homes are taken from where the tiles stand now, so this must run before anything moves
// them.
void QZVLevelBase::FindTiles() {
    for (const Ref<Node>& group : QZVGetChild("Bg/Dish/Word")->Children()) {
        const int length = ParseInt(group->Name());
        mWordObjectDic[length] = group;
        mAlphabetObjectDic[length] = group->Children();
        for (const Ref<Node>& tile : group->Children()) mTileHomes.emplace_back(tile, tile->LocalPosition());
        group->SetActive(false);
    }
}

void QZVLevelBase::RestoreTiles() {
    for (const auto& [tile, home] : mTileHomes) {
        // Tweens are ended first, or one still running would overwrite the values set below.
        Tween::StopAll(tile);
        tile->SetLocalPosition(home);
        tile->SetLocalAngle(0);
        tile->SetLocalScale(mBaseLetterScale);
        tile->Get<Sprite>()->SetAlpha(1);
    }
}

const QZVLevelBase::Tiles& QZVLevelBase::TilesOf(const std::string& word) const {
    const auto tiles = mAlphabetObjectDic.find(static_cast<int>(word.size()));
    if (tiles == mAlphabetObjectDic.end()) throw Error(fmt::format("The dish has no tiles for '{}'", word));
    return tiles->second;
}

const QZVLevelBase::Tiles& QZVLevelBase::DishTiles() const {
    return TilesOf(Level().Word);
}

// A length of 0 or less addresses every group. Groups of other lengths are left as they are, so
// showing one does not hide the rest.
void QZVLevelBase::EnableWordObject(bool show, int length) {
    for (const auto& [groupLength, group] : mWordObjectDic) {
        if (length <= 0 || length == groupLength) group->SetActive(show);
    }
}

// Collects the distinct answer lengths in order of first appearance: CAT, ACT and CART give 3, 4.
void QZVLevelBase::SetupWord() {
    LayLetters(mLevelId);
    mAnswerLength.clear();
    for (const std::string& answer : Level().AnswerList) {
        const auto length = static_cast<int>(answer.size());
        if (std::ranges::count(mAnswerLength, length) == 0) mAnswerLength.push_back(length);
    }
}

void QZVLevelBase::LayLetters(int levelId) {
    const std::string& word = QZVLevelModel::Inst().GetLevel(levelId).Word;
    EnableWordObject(true, static_cast<int>(word.size()));
    mAlphabetList = LetterOrderOf(levelId);
    UpdateAlphabetLabel(levelId);
}

std::string QZVLevelBase::LetterOrderOf(int levelId) {
    const std::string& word = QZVLevelModel::Inst().GetLevel(levelId).Word;
    const std::string stored = QZVLevelModel::Inst().ReadAlphabetOrder(word);
    // A stored order counts only if it has exactly the word's letters: TCA is kept for CAT, while
    // an empty string or TCO leads to a new order, which is also saved.
    return std::ranges::is_permutation(stored, word) ? stored : RandomAlphabetOrder(levelId);
}

void QZVLevelBase::UpdateAlphabetLabel(int levelId) {
    const int skin = CurrentLetterSkin();
    mColliders.clear();
    for (const Ref<Node>& tile : TilesOf(QZVLevelModel::Inst().GetLevel(levelId).Word)) {
        const Ref<Sprite> sprite = tile->Get<Sprite>();
        // The size of mColliders is the index of the current tile, because its collider is added
        // only further down.
        sprite->SetSpriteName(LetterSprite(skin, At(mAlphabetList, mColliders.size())));
        // Must come before the collider is sized, which reads the sprite's new size.
        sprite->SizeToPicture();
        mColliders.emplace_back(tile->Get<BoxCollider>())
            ->SetSize(sprite->Size() * QZVLevelManager::Inst().mWordTouchScale);
    }
}

std::string QZVLevelBase::RandomAlphabetOrder(int levelId) {
    const std::string& word = QZVLevelModel::Inst().GetLevel(levelId).Word;
    std::string order = word;
    Random::Shuffle(order);
    // Saved under the word and not the level id, so levels with the same word share one order.
    QZVLevelModel::Inst().SaveAlphabetOrder(word, order);
    return order;
}

void QZVLevelBase::ReorderAlphabet(int levelId, bool withoutAni) {
    if (withoutAni) {
        mAlphabetList = RandomAlphabetOrder(levelId);
        UpdateAlphabetLabel(levelId);
    } else {
        StartTask(CoShuffle(levelId));
    }
}

bool QZVLevelBase::Shuffle(int levelId) {
    // A second tap can be under way before the first has switched input off.
    if (mDrawState != DrawState::eIdle || mHoldsInput) return false;
    ReorderAlphabet(levelId, false);
    return true;
}

Task QZVLevelBase::CoShuffle(int levelId) {
    const Tiles& tiles = TilesOf(QZVLevelModel::Inst().GetLevel(levelId).Word);
    // The meeting point is converted to the space of the tiles' parent, since tiles are placed by
    // local position. The gathering stays in this task's frame until the movement ends.
    const Gathering gathering{tiles, tiles.front()->Parent()->WorldToLocal(mSpecialWordObj->Position()),
                              [this, levelId] { ReorderAlphabet(levelId, true); }};
    Task movement;
    // Groups 0 to 2 get a callback that draws the new order and relabels the tiles. The others
    // have the new order drawn here and matched with the current one, and only group 3 passes
    // false as the last argument.
    switch (const int group = QZVABTestModel::Inst().GetShuffleTestId()) {
        case 0: movement = ShuffleWithJostle(gathering); break;
        case 1: movement = ShuffleWithPile(gathering); break;
        case 2: movement = ShuffleWithSpin(gathering); break;
        default:
            movement = ShuffleByTrading(tiles, MatchLetters(mAlphabetList, RandomAlphabetOrder(levelId)), group != 3);
    }
    HoldInput(true);
    co_await movement;
    HoldInput(false);
}

void QZVLevelBase::LetterSelected(const Ref<Node>& tile) {
    // A bounce still running would fight the select tween over the tile's scale.
    StopTask(BounceTaskOf(*tile));
    Tween::Scale(tile, kSelectSeconds, mBaseLetterScale * kSelectedScale);
}

void QZVLevelBase::LetterReleased(const Ref<Node>& tile) {
    Tween::Scale(tile, kSelectSeconds, mBaseLetterScale);
}

void QZVLevelBase::WordRepeat() {
    for (const int index : mDrawOrder) LetterReleased(At(mColliders, index)->GetNode());
}

void QZVLevelBase::WordError() {
    WordRepeat();
    for (const int index : mDrawOrder) {
        const Ref<Node> tile = At(mColliders, index)->GetNode();
        StartTask(UsesPlainLinkAnimations() ? Wobble(tile) : ShakeSideways(tile, 7, 0.07f, 0.125f));
    }
}

// Plain bounces run as a wave, the third letter starting 0.2 s after the first, while throbs start
// together. Each task carries the tile's bounce name, which is how LetterSelected ends it.
void QZVLevelBase::WordRight() {
    float delay = 0;
    for (const int index : mDrawOrder) {
        const Ref<Node> tile = At(mColliders, index)->GetNode();
        StartTask(BounceTaskOf(*tile),
                  UsesPlainLinkAnimations() ? Bounce(tile, mBaseLetterScale, delay) : Throb(tile, mBaseLetterScale));
        delay += kSecondsBetweenBounces;
    }
}

}  // namespace lune
