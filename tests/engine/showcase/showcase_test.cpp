/*
 * Drives a whole board of widgets and animations through simulated input and time, then checks
 * state and rendered pixels. The fixture loads the baked prefab onto a UI stage, adjusts a few
 * materials, fills the list and runs frames before a test body starts. Tests reach nodes and
 * components by path through Part, act on them, and advance time with RunFrames or RunSeconds.
 * Only the first test needs a GL context, which it creates after the interaction is over.
 */
#include <gmock/gmock.h>

#include "engine/animation/clips.h"
#include "engine/animation/frame_player.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/render/gl_backend.h"
#include "engine/render/offscreen_gl.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/center_on_child.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/controls/recycled_list.h"
#include "engine/widgets/controls/text_input.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/frame_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_widget.h"
#include "support/pointer.h"
#include "support/ui_stage.h"

namespace lune {
namespace {

/// Plays with a board that has one of everything. Its pictures are left beside its baked assets, to be looked at.
class Showcase : public testing::Test {
protected:
    Showcase() {
        // The overlay must be in place before the prefab loads, since the prefab and its assets
        // come from there.
        Assets::AddOverlay(SHOWCASE_DIR);
        mBoard = Node::Instantiate(Templates::Load("Prefabs/Showcase"), StageUi(""));
        Part<ClickSound>("Button")->SetClip("");
        Part<Widget>("Rectangle/Mask")->GetMaterial()->SetVector("_ClipRange0", {0, 0, 1 / 60.0f, 1 / 36.0f});
        Part<Widget>("Cycle/Mask")->GetMaterial()->SetFloat("_Radius", 56);
        const auto rows = Part<RecycledList>("Well/List/Rows");
        // Real indices count downwards, so index 0 reads "Row 1" and index -6 reads "Row 7". The
        // listener is added before Refresh so that the refreshed rows get their text.
        rows->onInitializeItem.Add([](const Ref<Node>& row, int, int realIndex) {
            row->Require<Label>("Label")->SetText(fmt::format("Row {}", 1 - realIndex));
        });
        rows->Refresh();
        RunFrames();
    }

    // The board hangs on the stage rather than on the fixture, so it is destroyed here to keep it
    // out of the next test.
    ~Showcase() override { mBoard->Destroy(); }

    template <class T = Node>
    Ref<T> Part(std::string_view path) {
        return mBoard->Require<T>(path);
    }

    Ref<Node> mBoard;
};

TEST_F(Showcase, IsTappedDraggedAndDrawnAlikeAtAnySize) {
    Part<Button>("Button")->onFinished.Add([this] { Part<Label>("Button/Label")->SetText("Tapped"); });
    // The tap on "Name" comes last so that the text typed next goes to that field.
    for (const char* path : {"Button", "Switch", "Tabs/3", "Name"}) Tap(Part(path));
    Input::TypeText("Luné");
    // Backspace removes the whole accented letter, though it takes two bytes in UTF-8. "Lun" plus
    // the next text makes "Luna Hopkins", of which the field keeps the first eight characters.
    Input::PressKey(EditKey::Backspace);
    Input::TypeText("a Hopkins");
    DragFrom(Part("Book"), {-140, 0});
    DragFrom(Part("Well"), {0, 200}, 0.5f);
    RunSeconds(1.4f);

    EXPECT_EQ(Part<Label>("Button/Label")->Text(), "Tapped");
    EXPECT_TRUE(Part("Switch/On")->IsActive());
    EXPECT_FALSE(Part<Toggle>("Tabs/1")->IsOn());
    EXPECT_EQ(Part<TextInput>("Name")->Value(), "Luna Hop");
    EXPECT_EQ(Part<CenterOnChild>("Book/Pages")->Centered(), Part("Book/Pages/Page2"));
    EXPECT_EQ(Part<Label>("Well/List/Rows/Row0/Label")->Text(), "Row 7");

    // Declared before the backend so that it is destroyed after it, which keeps the context
    // current while the backend lives.
    const OffscreenGl context;
    GlBackend backend(SDL_GL_GetProcAddress);
    FrameBuilder builder;
    // The width keeps the 768 to 1364 proportion in whole pixels: 337 for a height of 600 and 1126
    // for 2000.
    for (const int height : {600, 2000}) {
        const Image shot = backend.Capture(builder.Build(height * 768 / 1364, height));
        shot.SavePng(fmt::format("{}-{}.png", SHOWCASE_DIR, height));
        // Takes offsets from the centre of the 768 by 1364 layout and scales them to the shot. At
        // height 600, (68, -430) becomes pixel (198, 110).
        const auto at = [&](int x, int y) { return shot.Pixel((384 + x) * height / 1364, (682 + y) * height / 1364); };
        EXPECT_GT(at(-270 + 55, -420).r, 200) << "inside the rectangle's hole";
        // An offset of 55 on both axes is about 78 from the centre, beyond the radius of 56 set in
        // the fixture.
        EXPECT_LT(at(-90 + 55, -420 + 55).r, 100) << "outside the circle's hole";
        EXPECT_GT(at(68, -430).g, 130) << "on the line";
        EXPECT_GT(at(-250, 334).r, 200) << "on the skeleton's pot";
    }
}

TEST_F(Showcase, AChosenAttachmentIsSetWhileHiddenAndSurvivesPlaying) {
    const auto flower = Part<Skeleton>("Flower");
    flower->Owner().SetActive(false);
    // Set while the node is inactive; the choice must outlast both the activation and the two
    // animations that follow.
    flower->SetAttachment("bloom", "night");
    flower->Owner().SetActive(true);
    std::vector<std::string> completed;
    flower->onComplete.Add([&](int, const std::string& name) { completed.push_back(name); });
    flower->Play(0, "nod", false);
    // The looping animation reports a completion at the end of a pass, so "sway" appears once
    // within the three seconds.
    flower->Queue(0, "sway", true);
    RunSeconds(3);

    EXPECT_THAT(completed, testing::ElementsAre("nod", "sway"));
    EXPECT_EQ(flower->FindSlot("bloom")->GetAttachment()->name, "night");
    EXPECT_THROW(flower->SetAttachment("bloom", "thorn"), Error);
    EXPECT_THROW(flower->Play(2, "nod", false), Error);
}

TEST_F(Showcase, ClipsPutBackWhatTheyFound) {
    const auto clips = Part<Clips>("Gift");
    RunSeconds(0.5f);
    EXPECT_NEAR(Part("Gift")->LocalPosition().y, 440, 0.5f);
    clips->CrossFade("Squash", 0.1f);
    RunFrames();
    // One frame into the cross-fade, the height must still be near the 440 of the old clip rather
    // than back at its rest of 410.
    EXPECT_GT(Part("Gift")->LocalPosition().y, 430) << "no jump at the change";
    RunSeconds(0.3f);
    EXPECT_FALSE(clips->IsPlaying());

    clips->Play("Jump");
    RunSeconds(0.3f);
    // Stopped midway, the clip must restore the position and scale from before it played, not
    // leave the pose it had reached.
    clips->Stop("Jump");
    EXPECT_EQ(Part("Gift")->LocalPosition(), Vec3(270, 410, 0));
    EXPECT_EQ(Part("Gift")->LocalScale(), Vec3(1));
}

TEST_F(Showcase, StoppedParticlesDieOutAndAStoppedFilmRewinds) {
    RunSeconds(0.6f);
    EXPECT_EQ(Part<TextureWidget>("Film")->GetTexture()->Name(), "Frame2");
    Part<FramePlayer>("Film")->Stop();
    Part<Particles>("Sparks")->Stop();
    // Stop ends emission only: the live particles remain, and IsPlaying turns false once they have
    // died.
    EXPECT_GT(Part<Particles>("Sparks")->Count(), 20);
    RunSeconds(1.1f);
    EXPECT_FALSE(Part<Particles>("Sparks")->IsPlaying());
    EXPECT_EQ(Part<TextureWidget>("Film")->GetTexture()->Name(), "Frame1");
}

}  // namespace
}  // namespace lune
