/*
 * Checks the animation data from its text form to the resulting pose. Most tests wrap a snippet of
 * motion text in a small rig, read it, and either apply a motion straight to a pose or run it
 * through AnimationTracks. The others bound the geometry of a line mesh and read the animation
 * files that come with the game.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_tracks.h"
#include "engine/animation/clips.h"
#include "engine/animation/data_element.h"
#include "engine/animation/frame_player.h"
#include "engine/animation/line_mesh.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/assets.h"

namespace lune {
namespace {

/// A rig of the bones a (1) and b (2), with the animation "rise" and then "test", which has the given text.
SkeletonData Rig(const std::string& text) {
    return SkeletonData::Read(DataElement::Parse(R"(<skeleton><bone name="a"/><bone name="b"/>
        <animation name="rise" length="1">a.x 0 in 100 ; a.y 5</animation>
        <animation name="test" length="2">)" + text + "</animation></skeleton>",
                                                 "rig.xml"));
}

TEST(MotionText, GivesTheValuesItDescribes) {
    // "test" lasts 2 seconds, so "linear 0 10 30" has its keys at 0, 1 and 2 and gives 20 at 1.5.
    // "use rise" stretches the 1 second motion over those 2: at time 1 it is halfway, and easing
    // in gives 100 * 0.5 * 0.5 = 25. Reversed at 0.5 it stands at 0.75, which gives 56.25.
    const struct {
        std::string text;
        float time;
        float x;
    } cases[] = {
        {"a.x linear 0 10 30", 1.5f, 20},
        {"a.x linear 1=10", 0.5f, 5},
        {"a.move 25%=4,9 end=8,9  # a remark", 5, 8},
        {"b,-a.x 7", 1, -7},
        {"a.x wave 3 2", 0.25f, 3},
        {"a.x 1 ; a.x 2", 0, 3},
        {"a.x step 0 9", 1.9f, 0},
        {"use rise", 1, 25},
        {"use rise reverse", 0.5f, 56.25f},
        {"use rise times=2 gain=2", 1.5f, 50},
        {"use rise from=1 to=1.5", 1.25f, 25},
    };
    for (const auto& [text, time, x] : cases) {
        const SkeletonData rig = Rig(text);
        // The pose starts as a copy of the rest pose, and index 1 is bone a.
        Pose pose = rig.rest;
        rig.motions.back().Apply(time, rig.rest, pose);
        EXPECT_NEAR(pose[1][Property::X], x, 1e-3f) << text;
    }
}

TEST(MotionText, NamesTheFileAndLineOfAFault) {
    for (const std::string fault :
         {"c.x 1", "a.z 1", "a.x", "a.x 1=1 2", "a.x 2=1 1=0", "a.x one", "a.show *", "use fall"}) {
        EXPECT_THAT([&] { Rig("a.x 1\n" + fault); }, testing::ThrowsMessage<Error>(testing::HasSubstr("rig.xml:4")))
            << fault;
    }
}

TEST(AnimationTracks, TheUpperTrackOverridesOnlyWhatItMovesUntilItIsCleared) {
    const SkeletonData rig = Rig("a.x 7");
    AnimationTracks tracks(rig.rest);
    std::vector<AnimationTracks::Completion> completions;
    tracks.Play(0, &rig.motions[0], false, 0);
    tracks.Play(1, &rig.motions[1], true, 0);
    // This comes to 1.8 seconds. "rise" passes its end at 1 and completes once, while the looping
    // "test" has not yet reached 2.
    for (int i = 0; i < 3; ++i) tracks.Advance(0.6f, completions);
    EXPECT_EQ(completions.size(), 1u);
    // X comes from the upper track, and Y from the end of "rise", which still holds.
    EXPECT_EQ(tracks.CurrentPose()[1].Offset(), Vec2(7, 5));

    tracks.Play(1, nullptr, false, 0);
    // The lower track's X shows at once, with no Advance in between.
    EXPECT_EQ(tracks.CurrentPose()[1].Offset(), Vec2(100, 5));
}

TEST(LineMesh, StaysCloseToAPathThatRepeatsPointsAndDoublesBack) {
    // Holds a segment of no length, an exact reversal and a nearly exact one, where a direction or
    // a pointed corner is hardest to work out.
    const Vec2 path[] = {{0, 0}, {0, 0}, {100, 0}, {0, 0}, {100, 1}};
    LineMesh mesh;
    mesh.Build(path, 10, 30, Color());
    ASSERT_FALSE(mesh.Indices().empty());
    for (const MeshVertex& vertex : mesh.Vertices()) {
        // The points span 0 to 100 by 0 to 1, so the mesh may reach 8 units beyond them. A corner
        // drawn out to its point at such a sharp turn would go much further.
        EXPECT_TRUE((Rect{{-8, -8}, {108, 9}}.Contains(vertex.position)));
        EXPECT_TRUE(kWholeTexture.Contains(vertex.uv));
    }
}

TEST(ShippedAnimations, AllLoad) {
    const std::map<std::string_view, std::function<void(const DataElement&)>> readers = {
        {SkeletonData::kRootTag, SkeletonData::Read},
        {ClipSet::kRootTag, ClipSet::Read},
        {ParticleEffect::kRootTag, ParticleEffect::Read},
        {Film::kRootTag, Film::Read},
    };
    for (const std::string& file : Assets::List("Animations", ".xml")) {
        const DataElement root = DataElement::Parse(Assets::Read(file).value(), file);
        // A file with any other root is there to be included.
        if (!readers.contains(root.Tag())) continue;
        // A reader that throws is recorded against its file and the loop goes on, whereas an
        // exception from the parsing above would end the test.
        EXPECT_NO_THROW(readers.at(root.Tag())(root));
    }
}

}  // namespace
}  // namespace lune
