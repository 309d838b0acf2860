// Following the finger over the tiles: the line, and the preview of the word.

#include <algorithm>
#include <array>

#include "core/audio_manager.h"
#include "core/util/smooth_path.h"
#include "economy/dress/dress_data.h"
#include "engine/animation/polyline.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/event_listener.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "levels/logic/letter_skin.h"
#include "levels/logic/level_base.h"
#include "levels/screen/color_def.h"
#include "ui/chain/pop_board_manager.h"
#include "ui/framework/render_queue_modifier.h"

namespace lune {
namespace {

// The width follows the screen height: 1364 gives 32, and 2728 gives 64.
constexpr float kLineWidthPerScreenHeight = 32.0f / 1364;
constexpr int kSamplesPerPoint = 25;
constexpr float kHoldSeconds = 0.2f;
constexpr int kOverlayQueue = 30000;

/// The printed widths of A to Z in an answer cell.
constexpr std::array mRealLetterWidthDic{56, 55, 56, 55, 50, 51, 57, 55, 22, 45, 53, 48, 70,
                                         56, 60, 47, 59, 52, 53, 54, 57, 59, 79, 54, 55, 54};
constexpr float kCellScale = 0.57f;
constexpr float kPreviewGap = 12;
constexpr float kPreviewScale = 0.4f;
constexpr float kPreviewMargin = 40;

// The letter must be a capital from A to Z, because its distance from 'A' is the index. For 'A',
// 56 / 0.57 is cut to 98; for 'I', 22 / 0.57 is cut to 38.
float PreviewWidthOf(char letter) {
    return std::trunc(static_cast<float>(At(mRealLetterWidthDic, letter - 'A')) / kCellScale);
}

// Any negative number stands for the dress being worn. Zero is passed on as a number of its own.
int OrWornDress(int dressNum) {
    return dressNum < 0 ? CurrentLetterSkin() : dressNum;
}

}  // namespace

Color QZVLevelBase::getLetterLineColor(int dressNum) {
    switch (OrWornDress(dressNum)) {
        case 1: return QZVColorDef::ColorNormal1;
        case 2: return QZVColorDef::ColorNormal2;
        default: return QZVColorDef::ColorNormal3;
    }
}

Color QZVLevelBase::GetHintBgColor(int dressNum) {
    return OrWornDress(dressNum) == 1 ? QZVColorDef::ColorBgNormal1 : getLetterLineColor(dressNum);
}

// The preview keeps its present alpha, so a change of dress neither reveals a hidden preview nor
// hides one that is showing.
void QZVLevelBase::RefreshLineColor(const DressData& data) {
    SetTraceColors(getLetterLineColor(data.Num), GetHintBgColor(data.Num).WithAlpha(mHintBg->Alpha()));
}

// The line colour is also kept in mLineColor, because the start of a trace and the fade both work
// out their colours from it with another alpha.
void QZVLevelBase::SetTraceColors(const Color& line, const Color& preview) {
    mLineColor = line;
    mLine->SetColor(line);
    mHintBg->SetColor(preview);
}

void QZVLevelBase::CreateLine() {
    mLineCanvas = Node::Create("LineCanvas", GetNode());
    mLineComponent = Node::Create("WordLine", mLineCanvas);
    mLine = mLineComponent->Add<Polyline>();
    mLine->SetTexture(mLineTex);
    mLine->SetWidth(static_cast<float>(Screen::Height()) * kLineWidthPerScreenHeight);
    // Needs mLine, which was made just above, since it colours the line and clears its points.
    ResetDreawState();

    // The line is queued after this widget, which must count as drawn although nothing shows of it.
    mLineRenderQueWidget->SetAlpha(Random::Range(0.2f, 0.5f));
    QZVAddComponent<QZVRenderQueueModifier>(mLineComponent)->Add2Panel(mLinePanel, mLineRenderQueWidget, true);
    // Must follow the adding of the modifier, which SetLineConvas looks up on the line's node.
    SetLineConvas(LineRenderMode::ScreenSpaceCamera);
}

void QZVLevelBase::DestroyLine() {
    if (!mLineCanvas) return;
    QZVPopBoardManager::Inst().setDrawState(false);
    ResetDreawState();
    SetLineConvas(LineRenderMode::ScreenSpaceOverlay);
    mLineCanvas->Destroy();
}

// With the modifier switched off, the line takes the fixed overlay queue. In camera mode the
// modifier is enabled and the queue is left to it.
void QZVLevelBase::SetLineConvas(LineRenderMode mode) {
    const bool isOverlay = mode == LineRenderMode::ScreenSpaceOverlay;
    mLineComponent->Get<QZVRenderQueueModifier>()->SetEnabled(!isOverlay);
    if (isOverlay) mLine->SetRenderQueue(kOverlayQueue);
}

// Handlers are taken off the tiles remembered from the last call, as the dish may hold others by
// now. Removing before adding also keeps a second call with true from leaving two handlers on a
// tile. With false the list ends up empty, which CanStartTrace and OnStateDrawing read as input
// being off.
void QZVLevelBase::EnableAlphabetPress(bool enable) {
    for (const Ref<Node>& tile : mPressableTiles) EventListener::Of(tile).onPress.Remove(this, &Self::OnAlphabetPress);
    mPressableTiles = enable ? DishTiles() : Tiles();
    for (const Ref<Node>& tile : mPressableTiles) EventListener::Of(tile).onPress.Add(this, &Self::OnAlphabetPress);
}

// A new trace may cut the fade of the last one short, but it cannot begin during a trace or in the
// guide state.
bool QZVLevelBase::CanStartTrace() const {
    return !mPressableTiles.empty() && (mDrawState == DrawState::eIdle || mDrawState == DrawState::eFadeout);
}

void QZVLevelBase::OnAlphabetPress(const Ref<Node>& tile, bool pressed) {
    if (pressed && CanStartTrace()) {
        ResetDreawState();
        QZVPopBoardManager::Inst().setDrawState(true);
        ChangeState(DrawState::eDrawing, {tile});
    } else if (!pressed && mDrawState == DrawState::eDrawing) {
        QZVPopBoardManager::Inst().setDrawState(false);
        // The word must be judged before the fade ends, because the reset at its end clears
        // mDrawOrder. Judging also sets the line colour that the fade then uses.
        CheckWord();
        ChangeState(DrawState::eFadeout);
    }
}

// A call for the current state does nothing, so the entry work of a state is not repeated.
// Entering eGuide locks the machine: later calls return at once until mCanChangeState is set
// again.
void QZVLevelBase::ChangeState(DrawState state, const ArgList& args) {
    if (state == mDrawState || !mCanChangeState) return;
    switch (state) {
        case DrawState::eIdle: break;
        case DrawState::eDrawing:
            mLine->SetColor(mLineColor.WithAlpha(mLineMaxAlpha));
            mFadePassTime = 0;
            // The name of a tile's node is its index in the dish. The first tile is added here, so
            // the drawing state starts with one point on the line.
            AppendTile(ParseInt(args.Get<Ref<Node>>(0)->Name()));
            break;
        case DrawState::eFadeout:
            mFadePassTime = 0;
            mHolePassTime = 0;
            break;
        case DrawState::eGuide: mCanChangeState = false; break;
    }
    mDrawState = state;
}

void QZVLevelBase::ResetDreawState() {
    SetTraceColors(getLetterLineColor(), GetHintBgColor().WithAlpha(0));
    mLinePos.clear();
    mDrawOrder.clear();
    mLine->ClearPoints();
    for (const Ref<Sprite>& slot : mHintLetterList) slot->Owner().SetActive(false);
    // While the state is locked, the trace is still wiped, but the state itself stays as it is.
    if (mCanChangeState) mDrawState = DrawState::eIdle;
}

void QZVLevelBase::OnUpdate() {
    if (const auto handler = mStateFun.find(mDrawState); handler != mStateFun.end()) (this->*handler->second)();
}

// Runs once a frame while the finger is down. Tiles are tested before the line is drawn, so a tile
// reached in this frame is already part of the line.
void QZVLevelBase::OnStateDrawing() {
    if (mPressableTiles.empty()) {
        // The tiles were switched off under the finger, so no release will come.
        QZVPopBoardManager::Inst().setDrawState(false);
        WordRepeat();
        ChangeState(DrawState::eFadeout);
        return;
    }
    // The time is capped at mFadeinTime, so the preview's alpha rises to 1 and stays there.
    mFadePassTime = std::min(mFadePassTime + Time::Delta(), mFadeinTime);
    mHintBg->SetAlpha(mFadePassTime / mFadeinTime);

    // In a slow frame a quick hand may have been to a tile and gone on again.
    for (const Vec2& point : Input::DragTrail()) TouchTileAt(Camera::Main()->ScreenToWorld(point));
    const Vec3 finger = Input::PointerWorldPosition();
    TouchTileAt(finger);
    DrawLineTo(finger);
}

// The line first stands for kHoldSeconds in the colour of the verdict, then fades from
// mLineMaxAlpha to zero over mFadeoutTime. The frame after that resets the trace, which brings the
// state back to idle.
void QZVLevelBase::OnStateFadeout() {
    if (mHolePassTime < kHoldSeconds) {
        mHolePassTime += Time::Delta();
    } else if (mFadePassTime < mFadeoutTime) {
        mFadePassTime += Time::Delta();
        mLine->SetColor(mLineColor.WithAlpha(Lerp(mLineMaxAlpha, 0.0f, mFadePassTime / mFadeoutTime)));
    } else {
        ResetDreawState();
    }
}

void QZVLevelBase::TouchTileAt(Vec3 finger) {
    const Tiles& tiles = DishTiles();
    const auto touched = std::ranges::find_if(tiles, [&](const Ref<Node>& tile) {
        // The radius grows with the scale of the tiles' parent, so a dish drawn smaller has
        // smaller targets. Only x and y count; depth is dropped.
        return glm::distance(Vec2(tile->Position()), Vec2(finger)) <= tile->Parent()->LocalScale().x * kHitRadius;
    });
    if (touched == tiles.end()) return;

    const auto index = static_cast<int>(touched - tiles.begin());
    const auto place = std::ranges::find(mDrawOrder, index);
    if (place == mDrawOrder.end()) {
        // With the order 3, 1, 4, touching 1 takes back 4, as 1 lies two places from the end.
        // Touching 4 or 3 changes nothing, so a finger resting on the last tile does not add it
        // again in every frame.
        AppendTile(index);
    } else if (mDrawOrder.end() - place == 2) {
        // Going back to the tile before the last takes the last one back.
        LetterReleased(At(tiles, mDrawOrder.back()));
        mDrawOrder.pop_back();
        mLinePos.pop_back();
        QZVAudioManager::Inst().PlaySound("LinkAlphabet");
        UpdateHint();
    }
}

// mDrawOrder and mLinePos grow and shrink together, so an entry in one belongs to the same tile as
// the entry at that place in the other. Keep them in step, as the word is read from the first and
// the line from the second.
void QZVLevelBase::AppendTile(int index) {
    const Ref<Node>& tile = At(DishTiles(), index);
    mDrawOrder.push_back(index);
    mLinePos.push_back(tile->Position());
    LetterSelected(tile);
    QZVAudioManager::Inst().PlaySound("LinkAlphabet");
    UpdateHint();
}

// Needs at least one point in mLinePos, which entering the drawing state provides. The finger is
// left out when it is exactly on the last point, to avoid a doubled point. Two points make a
// straight line; smoothing starts at three.
void QZVLevelBase::DrawLineTo(Vec3 finger) {
    std::vector<Vec3> path = mLinePos;
    if (finger != path.back()) path.push_back(finger);
    mLine->SetPoints(path.size() > 2 ? SmoothPath::PointList(path, kSamplesPerPoint) : path);
}

std::string QZVLevelBase::GetPlayerAnswer() const {
    std::string word;
    for (const int index : mDrawOrder) word += At(mAlphabetList, index);
    return word;
}

void QZVLevelBase::UpdateHint() {
    const std::string word = ToUpper(GetPlayerAnswer());
    // Starting at minus one gap cancels the gap added after the last letter. "AI" gives -12 + 98 +
    // 12 + 38 + 12 = 148, and the background gets 59 + 40 = 99.
    float width = -kPreviewGap;
    for (const char letter : word) width += PreviewWidthOf(letter) + kPreviewGap;
    mHintBg->SetWidth(std::trunc(width * kPreviewScale) + kPreviewMargin);

    const int skin = CurrentLetterSkin();
    float left = -width / 2;
    for (std::size_t i = 0; i < mHintLetterList.size(); ++i) {
        Sprite& slot = *mHintLetterList[i];
        slot.Owner().SetActive(i < word.size());
        if (i >= word.size()) continue;
        slot.SetSpriteName(LetterSprite(skin, word[i]));
        slot.SizeToPicture();
        slot.Owner().SetLocalPosition(left + PreviewWidthOf(word[i]) / 2, 0);
        left += PreviewWidthOf(word[i]) + kPreviewGap;
    }
}

}  // namespace lune
