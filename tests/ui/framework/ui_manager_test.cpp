/*
 * Drives the board manager with two small boards and checks loading, calls by name and depths.
 * Their templates are written to the data folder and laid over the shipped assets, so they load
 * like real ones. `OpenUI` on a new board starts a load, `RunFrames(3)` lets it finish, and the
 * probe's trail then shows which hooks ran and in what order.
 */
#include "ui/framework/ui_manager.h"

#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/panel.h"
#include "support/expected_error.h"
#include "support/frames.h"
#include "support/model_test.h"

namespace lune {

/// Writes down what the manager does with it.
class QZVUIProbe : public QZVUI {
    REFLECTED(QZVUIProbe, QZVUI);

public:
    static inline std::string sTrail;

    void Note(const std::string& word) { sTrail += word + " "; }

protected:
    void OnInit() override { Note("init"); }
    void OnOpen(const ArgList& args) override { Note("open" + args.GetOr<std::string>(0, "")); }
    void OnClose() override { Note("close"); }
};

class QZVUIOther : public QZVUI {
    REFLECTED(QZVUIOther, QZVUI);
};

// Registering `Note` is what lets `CallUIMethod` find it by name.
REGISTER_CLASS(QZVUIProbe) {
    METHOD(Note);
}

REGISTER_CLASS(QZVUIOther) {}

class BoardManager : public ModelTest {
protected:
    BoardManager() {
        const std::string folder = Application::DataFolder();
        Files::MakeFolders(folder + "/Prefabs/UI");
        Files::Write(folder + "/Prefabs/UI/Probe.xml",
                     "<Board name='Probe' layer='Bottom'><Panel name='List' depth='3'/></Board>");
        Files::Write(folder + "/Prefabs/UI/Other.xml", "<Board name='Other' layer='Bottom'/>");
        Assets::AddOverlay(folder);

        Node::Instantiate(Templates::Load("Prefabs/Scene")->Require("UIRoot"));
        Start<QZVUIManager>();
    }

    // Empties the trail while reading it, so an expectation sees just what happened since the last
    // one.
    static std::string Trail() { return std::exchange(QZVUIProbe::sTrail, ""); }
    static int DepthOf(const std::string& board, std::string_view path = ".") {
        return Boards().GetUI(board)->Owner().Require<Panel>(path)->Depth();
    }
};

TEST_F(BoardManager, WhatIsAskedDuringALoadWaitsForIt) {
    // The call is asked for before either open, yet it runs after the board has opened; of the two
    // opens, the later one's argument arrives.
    Boards().CallUIMethod<QZVUIProbe>("Note", {"call"});
    Boards().OpenUI("Probe", {"A"});
    Boards().OpenUI("Probe", {"B"});
    EXPECT_FALSE(Boards().IsOpen("Probe"));
    RunFrames(3);
    EXPECT_EQ(Trail(), "init openB call ");

    // Opening an open board closes it first. A loaded board takes calls at once, even while it is
    // closed.
    Boards().OpenUI("Probe", {"C"});
    Boards().CloseAllUI();
    Boards().CallUIMethod("Probe", "Note", {"hidden"});
    EXPECT_EQ(Trail(), "close openC close hidden ");
    EXPECT_FALSE(Boards().IsOpen("Probe"));
    EXPECT_THAT([] { Boards().CallUIMethod("Probe", "Note", {7}); },
                testing::ThrowsMessage<Error>(testing::StartsWith("Call method error, class : QZVUIProbe")));
}

TEST_F(BoardManager, ACancelledOrFailedLoadOpensNothing) {
    const ExpectedError expected("Nonesuch lacks its template");
    Boards().OpenUI("Probe");
    Boards().CloseUI("Probe");
    Boards().OpenUI("Nonesuch");
    RunFrames(3);
    // The load goes on after `CloseUI` and still initialises the board, but does not open it.
    EXPECT_EQ(Trail(), "init ");
    EXPECT_FALSE(Boards().IsAnyLoading());
}

TEST_F(BoardManager, BoardsStackInTheirLayerAndArePackedDown) {
    Boards().OpenUI("Probe");
    Boards().OpenUI("Other");
    RunFrames(3);
    // The list keeps its 3 above the board, 1 + 3 = 4, and the next board starts above that, at 5.
    EXPECT_EQ(DepthOf("Probe"), 1);
    EXPECT_EQ(DepthOf("Probe", "List"), 4);
    EXPECT_EQ(DepthOf("Other"), 5);

    // Reopening puts Probe on top: Other drops from 5 to 2, and the list ends at 6.
    Boards().OpenUI("Probe");
    EXPECT_EQ(DepthOf("Other"), 2);
    EXPECT_EQ(DepthOf("Probe", "List"), 6);
    EXPECT_TRUE(Boards().IsTopUI("Probe"));

    Boards().CloseUI("Probe");
    EXPECT_TRUE(Boards().IsTopUI("Other"));
    // A panel this high leaves the board no room in its layer, so reopening throws and the board
    // stays closed.
    Boards().GetUI("Probe")->Owner().Require<Panel>("List")->SetDepth(996);
    EXPECT_THAT([] { Boards().OpenUI("Probe"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Alloc Probe")));
    EXPECT_FALSE(Boards().IsOpen("Probe"));
}

}  // namespace lune
