/*
 * Checks how the find mode's tables are read and refused, how its pictures are dealt, and whether
 * prefabs and sprites match the tables. The first three tests hand small tables to Load, which
 * restarts the one shared model on them. The last starts the model without Load and follows each
 * picture to its prefab, groups and sprites.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/templates.h"
#include "engine/render/atlas.h"
#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "modes/find/find_mode_model.h"
#include "modes/find/find_mode_randomer.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::ElementsAre;

class FindMode : public ModelTest {
protected:
    struct Lists {
        const char* pictures = R"({"Id": 9, "G1": 4, "G2": 7, "G3": -1, "G4": 2, "E1": "owl", "E3": "elk"},
                                  {"Id": 3, "G1": 4, "G2": 7}, {"Id": 5, "G1": 7, "G2": 4})";
        const char* groups = R"({"Id": 4, "R1": "cat", "R2": "dog"}, {"Id": 7, "R1": "sun"})";
        const char* questions = R"({"Id": 1, "LimitTime": 20, "CLimitTime": 25, "RightNum": 1},
                                   {"Id": 2, "LimitTime": 9, "WrongNum": 5})";
    };

    // Lists fills in the tables that a test leaves out, so a test replaces just the one it is
    // about. The model is a shared instance and can be loaded several times in a test, hence
    // OnUnInit before Start.
    void Load(const Lists& lists) {
        UseConfig(fmt::format(R"({{"FindModeCfg": [{}], "WordGroupCfg": [{}], "LevelFindModeCfg": [{}]}})",
                              lists.pictures, lists.groups, lists.questions));
        model.OnUnInit();
        Start(model);
    }

    QZVFindModeModel& model = QZVFindModeModel::Inst();
};

TEST_F(FindMode, ReadsColumnsUpToTheFirstGapAndRepeatsTheLastQuestion) {
    Load({});
    // Picture 9 has -1 in G3, so G4 is dropped and groups 4 and 7 remain; E2 is absent, so "elk"
    // in E3 is dropped as well.
    EXPECT_THAT(model.GetPictureIdList(), ElementsAre(9, 3, 5));
    EXPECT_THAT(model.GetPictureData(9)->GroupIdList, ElementsAre(4, 7));
    EXPECT_THAT(model.GetPictureData(9)->WrongWordList, ElementsAre("owl"));

    EXPECT_EQ(model.GetLimitTime(SubModeType::eNormal, 0), 20);
    EXPECT_EQ(model.GetLimitTime(SubModeType::eChallenge, 0), 25);
    // Index 40 lies past the two rows and gets the last one, which has no RightNum: the 2 expected
    // below stands in for it.
    EXPECT_EQ(model.GetLimitTime(SubModeType::eNormal, 40), 9);
    EXPECT_EQ(model.GetRightWordNum(40), 2);
    EXPECT_EQ(model.GetWrongWrodNum(40), 5);
}

// Rows count from 0. The faults in turn: an Id used twice, an unknown group 8, a picture with a
// single group, no pictures, a group without words, and question Ids that skip 2.
TEST_F(FindMode, RefusesAMalformedRowByName) {
    const std::pair<Lists, const char*> cases[] = {
        {{.pictures = R"({"Id": 1, "G1": 4, "G2": 7}, {"Id": 1, "G1": 4, "G2": 7})"}, "FindModeCfg, row 1"},
        {{.pictures = R"({"Id": 1, "G1": 4, "G2": 8})"}, "FindModeCfg, row 0"},
        {{.pictures = R"({"Id": 1, "G1": 4})"}, "FindModeCfg, row 0"},
        {{.pictures = ""}, "FindModeCfg has no rows"},
        {{.groups = R"({"Id": 4, "R1": "cat"}, {"Id": 7})"}, "WordGroupCfg, row 1"},
        {{.questions = R"({"Id": 1}, {"Id": 3})"}, "LevelFindModeCfg, row 1"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load(fault.first); }, testing::ThrowsMessage<Error>(testing::StartsWith(fault.second)));
    }
}

TEST_F(FindMode, DealsEveryPictureOnceACycleAndNoneTwiceRunning) {
    Load({});
    FindModeRandomer randomer;
    int shown = -1;
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) {
            // The draw runs before the exchange, so it is given the picture shown last. As `shown`
            // outlives the cycle, the comparison also covers the step from one cycle to the next.
            const int before = std::exchange(shown, randomer.GetRandomPicture(shown));
            EXPECT_NE(shown, before);
            seen.insert(shown);
        }
        EXPECT_THAT(seen, ElementsAre(3, 5, 9));
    }
}

TEST_F(FindMode, ShippedPicturesHaveTheirSpritesAndEnoughDistinctWords) {
    Start(model);
    int mostDecoys = 0;
    for (int id = 1; model.GetLevelData(id); ++id) mostDecoys = std::max(mostDecoys, model.GetLevelData(id)->WrongNum);

    for (const int id : model.GetPictureIdList()) {
        SCOPED_TRACE(id);
        const FindModeData& picture = *model.GetPictureData(id);
        const Ref<Node> scene = Templates::Load(fmt::format("Prefabs/FindMode/{}", id));
        ASSERT_EQ(scene->ChildCount(), std::ssize(picture.GroupIdList));
        EXPECT_GE(std::ssize(picture.WrongWordList), mostDecoys);

        std::set<std::string> words(picture.WrongWordList.begin(), picture.WrongWordList.end());
        for (int k = 0; k < scene->ChildCount(); ++k) {
            for (const std::string& word : model.GetGroupData(At(picture.GroupIdList, k))->WordList) {
                // The set starts out with the picture's wrong words, so an insert fails both for a
                // word that is also a decoy and for one that two groups share.
                EXPECT_TRUE(words.insert(word).second) << word;
                for (const int state : {1, 2}) {
                    const std::string sprite = fmt::format("{}_{}_{}", scene->Name(), word, state);
                    EXPECT_TRUE(Atlas::FindSprite(sprite, scene->Child(k)->Get<Sprite>()->AtlasName())) << sprite;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lune
