/*
 * Puts on every dress of every subject and type listed in the table and checks that it shows and
 * has its icons. A played session opens a level, the dresses are then changed by event or by the
 * level manager, and the result is read back from the picture of a node or from the slots of a
 * skeleton. A dress that changes nothing, or shares its art with another, is caught because its
 * picture was seen before.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/event.h"
#include "economy/dress/dress_model.h"
#include "engine/animation/skeleton.h"
#include "engine/render/atlas.h"
#include "levels/play/level_manager.h"
#include "play/session.h"
#include "support/ui_stage.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// Where each subject and type shows: on slots of a skeleton or, without slots, as the picture of a node.
struct DressPlace {
    int subject;
    int type;
    std::string node;
    std::vector<std::string> slots;
};

// Paths are relative to the level, except for the mother, who is staged alone. Only the subjects
// and types listed here are tested, so a new one needs a row.
const DressPlace kDressPlaces[] = {
    {1, 1, "Bg/Table/Tablecloth", {}},
    {1, 2, "Bg/Table/Orn", {}},
    {2, 1, "Bg/TibboGirl/BodyUpper", {"GIRL_tf"}},
    {2, 2, "Bg/TibboGirl/BodyUpper", {"GIRL_wj"}},
    {2, 3, "Bg/TibboGirl/BodyUpper", {"CAO", "BOY_wan2"}},
    {3, 1, "Bg/TibboBoy/BodyUpper", {"BOY_sz"}},
    {3, 2, "Bg/TibboBoy/BodyUpper", {"che"}},
    {3, 3, "Bg/TibboBoy/BodyUpper", {"cw", "BOY_wan"}},
    {4, 1, "Mother", {"Mather_wq"}},
    {4, 2, "Mother", {"Mather_sst", "Mather_xst", "Mather_zss", "Mather_yss"}},
    {5, 1, "Bg/Dish/Word/3/0", {}},
};

TEST(DressArt, EveryDressShowsOnTheSceneAndHasIcons) {
    play::Session game;
    // The level board has to be open before the next line takes a reference to its node.
    game.Play("set FINISH_LEVEL 6\n start\n autotest on\n reach MainView\n tap MainView/PlayBtn\n reach Level");
    Node& level = Boards().GetUI("Level")->Owner();
    Skeleton& mother = *StageUi(R"(<Mother name="Mother"/>)")->Require("Mother")->Get<Skeleton>();

    for (const DressPlace& place : kDressPlaces) {
        for (const char* state : {"light", "gray"}) {
            // Each type has two tab pictures, such as "2_3_light" and "2_3_gray".
            const std::string tab = fmt::format("{}_{}_{}", place.subject, place.type, state);
            EXPECT_TRUE(Atlas::FindSprite(tab)) << tab;
        }

        const auto* dresses = QZVDressModel::Inst().GetDressDataList(place.subject, place.type);
        ASSERT_TRUE(dresses);
        // Begins empty for each place, so pictures are compared only among dresses of one subject
        // and type. With several slots, their attachments must differ from each other as well.
        std::set<std::string> seen;
        for (const DressData* dress : *dresses) {
            SCOPED_TRACE(dress->DressId);
            EXPECT_TRUE(Atlas::FindSprite(dress->DressId));
            EXPECT_TRUE(Atlas::FindSprite(dress->DressId + "_gray"));

            // The event changes what is on the level and the call after it the staged mother. Both
            // run for every dress, and only the wearer named by the table is examined.
            QZVEvent::ChangeDressEvent.Raise(*dress);
            QZVLevelManager::Inst().ChangeMotherDress(mother, *dress);

            if (place.slots.empty()) {
                const std::string picture = game.Query("text Level/" + place.node);
                // A tablecloth may be a picture outside the atlas; its name must then end with the
                // dress's own number, as in "Tablecloth3".
                EXPECT_TRUE(Atlas::FindSprite(picture) || picture.ends_with(fmt::format("Tablecloth{}", dress->Num)));
                EXPECT_TRUE(seen.insert(picture).second) << picture << " is another dress's";
                continue;
            }
            Skeleton& wearer =
                place.subject == DressSubjectType::eMother ? mother : *level.Require(place.node)->Get<Skeleton>();
            for (const std::string& slot : place.slots) {
                const AttachmentPtr& worn = wearer.FindSlot(slot)->GetAttachment();
                // Ends the test if the slot is empty, since the next line reads the attachment's
                // name.
                ASSERT_TRUE(worn) << slot;
                EXPECT_TRUE(seen.insert(worn->name).second) << worn->name << " is another dress's";
            }
        }
    }
}

}  // namespace
}  // namespace lune
