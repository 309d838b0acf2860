/*
 * Checks three services that work on scene nodes: the pool that recycles them, the loader that
 * shares resources and the walks of QZVMono over a tree. The fixture writes a small prefab into
 * the save folder and adds that folder as an overlay of the assets, so that the pool and the
 * loader both find it by its path.
 */
#include "core/helper.h"
#include "core/object_pool.h"
#include "core/resource_loader.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "support/model_test.h"

namespace lune {
namespace {

class SceneServicesTest : public ModelTest {
protected:
    SceneServicesTest() {
        const std::string folder = QZVHelper::getSavePath();
        Files::MakeFolders(folder + "Prefabs/Test");
        // The name differs from the file's on purpose: a pooled node must be called after its
        // prefab, "Piece".
        Files::Write(folder + "Prefabs/Test/Piece.xml", R"(<Node name="Anything"/>)");
        Assets::AddOverlay(folder);
    }

    static Ref<Node> Build(std::string_view xml) { return Node::Instantiate(Templates::Parse(xml)); }
};

TEST_F(SceneServicesTest, ThePoolHandsARecycledNodeToOneUser) {
    Build(R"(<Node name="Pool"><QZVObjectPool mCacheRoot="Cache"/><Node name="Cache"/></Node>)");
    QZVObjectPool& pool = QZVObjectPool::Inst();
    const Ref<Node> piece = pool.Obtain("Piece", "Test");
    EXPECT_EQ(piece->Name(), "Piece");

    pool.Recycle(piece);
    // Recycling twice must not store the node twice, or two later calls to Obtain would hand the
    // same node to two users. The third Obtain below therefore has to give a new one.
    pool.Recycle(piece);
    EXPECT_FALSE(piece->IsActive());
    EXPECT_EQ(pool.Obtain("Piece", "Test"), piece);
    EXPECT_TRUE(piece->IsActive());
    EXPECT_EQ(piece->Path(), "Pool/Cache/Piece");
    EXPECT_NE(pool.Obtain("Piece", "Test"), piece);

    EXPECT_THROW(pool.Obtain("Unknown"), Error);
    // A node that did not come from the pool is reported as an error but does not throw, unlike an
    // unknown prefab.
    const ExpectedError stranger("can't Recycle");
    pool.Recycle(Node::Create("Stranger"));
}

TEST_F(SceneServicesTest, CallersShareALoad) {
    QZVResourceLoader& loader = QZVResourceLoader::Inst();
    const auto first = loader.Load("Prefabs/Test/Piece");
    const auto second = loader.Load("Prefabs/Test/Piece");
    const auto missing = loader.Load("Prefabs/Test/Unknown");
    // Loads finish in later frames, not inside the call, so a caller has to wait for isFinish
    // before it reads mResult.
    EXPECT_FALSE(first->isFinish);

    RunFrames();
    EXPECT_TRUE(first->isFinish && second->isFinish && missing->isFinish);
    // A failed load finishes too, with an empty result, so isFinish alone does not mean success.
    EXPECT_TRUE(first->mResult && second->mResult == first->mResult && !missing->mResult);

    // Once the resource is loaded, a further request is finished on return, without a frame in
    // between.
    const auto late = loader.Load("Prefabs/Test/Piece");
    EXPECT_TRUE(late->isFinish && late->mResult == first->mResult);
}

TEST_F(SceneServicesTest, AWalkStopsAtTheFirstRefusalHoweverDeep) {
    const Ref<Node> root = Build(R"(<Node name="r"><Node name="a"><Node name="b"/><Node name="c"/></Node>
                                    <Node name="d"/></Node>)");
    std::string visited;
    const auto until = [&](const Ref<Node>& node, const ArgList& args) {
        visited += node->Name();
        return node->Name() != args.Get<std::string>(0);
    };
    EXPECT_TRUE(QZVMono::Traverse(root, until, {"none"}));
    EXPECT_FALSE(QZVMono::TraverseChild(root, until, {"b"}));
    // Parents come before their children. The full walk adds "rabcd"; TraverseChild leaves out the
    // root and stops at b, adding "ab", so neither c nor its uncle d is visited.
    EXPECT_EQ(visited, "rabcdab");

    // The two messages differ by the space before the colon. The first tells of a missing node,
    // the second of a node that exists but lacks the component.
    const ExpectedError noNode("cant find child : a/x");
    const ExpectedError noComponent("cant find child: a/b");
    EXPECT_FALSE(QZVMono::QZVGetChild(root, "a/x"));
    EXPECT_FALSE(QZVMono::QZVGetChild<PoolTag>(root, "a/b"));
}

}  // namespace
}  // namespace lune
