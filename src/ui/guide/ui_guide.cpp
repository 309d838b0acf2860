/*
 * Lays one tutorial step over the game: a background whose mask leaves holes, a text panel that
 * slides in, a button that fades in and a pointing hand. OnOpen takes the guide and step from the
 * manager and asks it to go on; OnNextStep then builds the layout and OnStepFinish clears it.
 * Step() looks the current step up from mGuideId and mStep, so both must be set before anything is
 * laid out. Holes come from the step's own paths, or from a board that calls the RawSet methods.
 */
#include "ui/guide/ui_guide.h"

#include <optional>
#include <span>
#include <vector>

#include "core/data_recorder.h"
#include "core/helper.h"
#include "core/timer.h"
#include "core/tools.h"
#include "engine/app/application.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "services/reports/ten_level_analyze.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_manager.h"

namespace lune {
namespace {

constexpr std::string_view kRectangleMask = "Materials/RectangleMask";
constexpr std::string_view kCycleMask = "Materials/CycleMask";
constexpr size_t kMaxRectangles = 2;

constexpr float kSlideSeconds = 1;
constexpr float kButtonFadeSeconds = 1;
constexpr float kBlockAgainDelay = 0.01f;

/// A rectangle to leave clear.
struct Hole {
    Vec3 worldCentre;
    Vec2 size;
};

// The first source found wins: a node with both a widget and a collider is measured by its widget.
// A node with none of the three gives no hole, and the caller leaves it out.
std::optional<Hole> HoleOver(Node& target, Pivot pivot) {
    if (const Ref<Widget> widget = target.Get<Widget>()) return Hole{target.Position(), widget->Size()};

    if (const Ref<QZVDataRecorder> recorder = target.Get<QZVDataRecorder>()) {
        const std::vector<std::string> sides = Split(recorder->mData, ',');
        const Vec2 size(ParseInt(At(sides, 0)), ParseInt(At(sides, 1)));
        // Local y grows upwards, so "200,100" hung by its top left corner has its centre at (100,
        // -50) from the node.
        const Vec3 toCentre = pivot == Pivot::TopLeft ? Vec3(size.x / 2, -size.y / 2, 0) : Vec3(0);
        // The node's local position is in its parent's space, so the shifted point must be
        // converted by the parent.
        return Hole{target.Parent()->LocalToWorld(target.LocalPosition() + toCentre), size};
    }

    if (const Ref<BoxCollider> collider = target.Get<BoxCollider>()) {
        return Hole{Vec3(collider->Bounds().Center(), 0), collider->Size()};
    }
    return std::nullopt;
}

/// Gives the mask, for each hole, the mapping from the background's space that takes the hole to [-1, 1].
void CutRectangles(Material& mask, const Node& background, std::span<const Hole> holes) {
    // Both slots are written each time, so that no hole of an earlier step stays in the material.
    for (size_t index = 0; index < kMaxRectangles; ++index) {
        Vec4 range(0, 0, 1, 1);
        // An empty size would divide by zero below; its slot keeps the plain mapping instead.
        if (index < holes.size() && holes[index].size.x > 0 && holes[index].size.y > 0) {
            const Vec2 half = holes[index].size / 2.0f;
            // A point p maps to p * zw + xy. A hole of 40 by 20 centred on (100, 50) gives (-5,
            // -5, 0.05, 0.1), so its right edge, x = 120, maps to 120 * 0.05 - 5 = 1.
            range = Vec4(-Vec2(background.WorldToLocal(holes[index].worldCentre)) / half, 1.0f / half);
        }
        mask.SetVector(fmt::format("_ClipRange{0}", index), range);
    }
}

/// A "Dynamic" hole is placed by the board that the step points at.
bool NamesItsHole(const StepData& step) {
    return !step.TragetUI.empty() && !step.Hollows.empty() && step.Hollows != "Dynamic";
}

}  // namespace

REGISTER_CLASS(QZVUIGuide) {
    METHOD(OnNextStep);
    METHOD(OnStepFinish);
    METHOD(OnGuideFinish);
    METHOD(OnOkBtnClick);
    METHOD(RawSetCycleHollow);
    METHOD(RawSetRectangleHollow);
}

void QZVUIGuide::OnInit() {
    mBgTexture = QZVGetChild<TextureWidget>("Bg");
    mBgCollider = QZVGetChild<BoxCollider>("Bg");
    mContentObj = QZVGetChild("Content");
    mContentLabel = QZVGetChild<Label>("Content/Label");
    mContentBg = QZVGetChild<TextureWidget>("Content/Bg");
    mOkBtnWidgetObj = QZVGetChild("Btn");
    mOkBtn = BindButton("Btn/OkBtn", "OnOkBtnClick");
    mOkBtnText = QZVGetChild<Label>("Btn/OkBtn/Animation/Label");
    mHand = QZVGetChild("Hand");
}

void QZVUIGuide::OnOpen(const ArgList&) {
    // An abandoned guide leaves its step standing.
    ClearStep();
    QZVGuideManager& manager = QZVGuideManager::Inst();
    // OnNextStep is told only the step, so the guide's id must be in place before the manager is
    // asked to go on.
    mGuideId = manager.mGuideId;
    mStep = manager.mStep;
    manager.NextStep();
}

void QZVUIGuide::OnClose() {
    // No step has the index -1, so Step() must not be used again until a step is set.
    mStep = -1;
}

const StepData& QZVUIGuide::Step() const {
    return At(QZVGuideModel::Inst().GetGuideData(mGuideId).StepList, mStep);
}

void QZVUIGuide::OnNextStep(int step) {
    // Comes first, because each Step() below reads it.
    mStep = step;
    // In these guides it is the level that the player must touch.
    mBgCollider->SetEnabled(!GuideId::IsFirstLevel(mGuideId) && !GuideId::IsDress(mGuideId));

    ShowButton(Step());
    switch (Step().HolType) {
        case HollowType::eRectangle: SetRectangleHollow(); break;
        case HollowType::eCycle: SetCycleHollow(); break;
        // A step without a hole still resets both ranges, or the last step's holes would stay
        // open.
        default: CutRectangles(*UseMask(kRectangleMask), mBgTexture->Owner(), {});
    }
    ShowText(Step());
}

void QZVUIGuide::OnStepFinish() {
    ClearStep();
    if (GuideId::IsDress(mGuideId)) {
        // The background takes touches again shortly after this call, not during it. The callback
        // holds the collider and not the overlay.
        QZVTimer::Inst().After(kBlockAgainDelay, [collider = mBgCollider] { collider->SetEnabled(true); });
    }
}

void QZVUIGuide::OnOkBtnClick() {
    QZVGuideManager::Inst().StepFinished();
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eClickGuild);
}

void QZVUIGuide::ShowButton(const StepData& step) {
    mOkBtn->SetActive(!step.BtnText.empty());
    if (step.BtnText.empty()) return;
    // Waits until the text has landed: with a ContentDelay of 0.5 the panel slides from 0.5 to 1.5
    // seconds and the button fades in from 1.5 to 2.5.
    Tween::Fade(mOkBtnWidgetObj, kButtonFadeSeconds, 1).From(0).Delay(step.ContentDelay + kSlideSeconds);
    mOkBtn->SetLocalPosition(QZVHelper::String2Vector(step.BtnPos));
    mOkBtnText->SetText(step.BtnText);
}

void QZVUIGuide::ShowText(const StepData& step) {
    if (step.GuideText.empty()) return;
    mContentLabel->SetText(step.GuideText);
    const Vec3 place = QZVHelper::String2Vector(step.ContentPos);
    // Starts a screen's and a panel's width to the left of the origin: x = -1680 for a screen of
    // 1080 and a panel of 600.
    const Vec3 offScreen(-(static_cast<float>(Screen::Width()) + mContentBg->Width()), place.y, place.z);
    Tween::Move(mContentObj, kSlideSeconds, place).From(offScreen).Delay(step.ContentDelay);
}

void QZVUIGuide::ClearStep() {
    // A slide still running would pull the panel back from where the next line parks it.
    Tween::Stop(mContentObj, Tween::Kind::Position);
    mContentObj->SetLocalPosition(static_cast<float>(-2 * Screen::Width()), 0);
    mHand->SetActive(false);
}

void QZVUIGuide::SetCycleHollow() {
    // For a "Dynamic" hole nothing changes here: the background keeps its mask until the board
    // calls RawSetCycleHollow.
    if (NamesItsHole(Step())) RawSetCycleHollow(Step().TragetUI, Step().Hollows);
}

void QZVUIGuide::SetRectangleHollow() {
    // A step's own paths take recorded boxes as centred on their nodes; another pivot needs a
    // direct call to RawSetRectangleHollow.
    if (NamesItsHole(Step())) RawSetRectangleHollow(Step().TragetUI, Step().Hollows, Pivot::Center);
}

void QZVUIGuide::RawSetCycleHollow(const std::string& orgUIName, const std::string& orgHollows) {
    // The whole string is one path here; it is not split at "|".
    const Ref<Widget> target = Boards().GetUI(orgUIName)->Owner().Find<Widget>(orgHollows);
    if (!target) return;
    const MaterialPtr mask = UseMask(kCycleMask);
    mask->SetVector("_Center", Vec4(mBgTexture->Owner().WorldToLocal(target->Owner().Position()), 0));
    // Half the width alone sets the radius; the height plays no part.
    mask->SetFloat("_Radius", target->Width() / 2);
}

void QZVUIGuide::RawSetRectangleHollow(const std::string& orgUIName, const std::string& orgHollows, Pivot pivot) {
    const MaterialPtr mask = UseMask(kRectangleMask);
    const std::vector<std::string> paths = Split(orgHollows, '|');
    if (paths.size() > kMaxRectangles) {
        QZVTools::LogError("Only support <= 2 rectangle");
        return;
    }

    std::vector<Hole> holes;
    for (const std::string& path : paths) {
        const Ref<Node> target = Boards().GetUI(orgUIName)->Owner().Find(path);
        if (!target) {
            QZVTools::LogError("Cant find hollow path: {0}", path);
            // The other path still gets its hole, in the first slot if this was the first path.
            continue;
        }
        // A hidden target is switched on, so that the hole has something to show.
        target->SetActive(true);
        if (GuideId::IsDress(mGuideId)) {
            mHand->SetActive(true);
            // With two paths the hand ends on the last one found.
            mHand->SetPosition(target->Position());
        }
        if (const std::optional<Hole> hole = HoleOver(*target, pivot)) holes.push_back(*hole);
    }
    CutRectangles(*mask, mBgTexture->Owner(), holes);
}

MaterialPtr QZVUIGuide::UseMask(std::string_view path) {
    mBgTexture->SetMaterial(Material::Load(path));
    // Read back from the widget, so that callers set their values on the material it draws with.
    return mBgTexture->GetMaterial();
}

}  // namespace lune
