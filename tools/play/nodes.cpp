/*
 * Translates between script paths and scene nodes, and tells what a node shows and where it lies
 * on the screen. FindNode picks a starting node and walks down by names, while ScriptPath walks up
 * until it meets a name that can start a path. Both use StepName, so they number siblings alike.
 * Positions go from the world through a camera to screen pixels, and from there to UI units.
 */
#include "play/nodes.h"

#include <optional>

#include "engine/app/application.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture_widget.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "platform/sheets/overlay.h"
#include "platform/sheets/sheet.h"
#include "play/command.h"
#include "ui/framework/ui_manager.h"

namespace lune::play {
namespace {

using Steps = std::span<const std::string>;

// A board wins over a sheet, and a sheet over a scene node. The name of a board class whose board
// is not there gives nothing, so that it cannot hit a scene node of the same name.
Ref<Node> FindStart(const std::string& name) {
    if (const Ref<QZVUI> board = Boards().GetUI(name)) return board->GetNode();
    if (Ref<Node> sheet = Overlay::Inst().Find(name)) return sheet;
    return ClassInfo::Find(fmt::format("{}{}", kBoardClassPrefix, name)) ? Ref<Node>() : Scene::Find(name);
}

Ref<Node> Descend(Node& node, Steps steps, bool activeOnly) {
    if (steps.empty()) return &node;
    const bool anyDepth = steps.front() == "**";
    if (anyDepth) {
        if (Ref<Node> found = Descend(node, steps.subspan(1), activeOnly)) return found;
    }
    for (const auto& child : node.ChildView()) {
        if (activeOnly && !child->IsActive()) continue;
        // StepName counts siblings, so the cheap prefix test comes first; a step name begins with
        // the node's name.
        const bool named = steps.front().starts_with(child->Name()) && StepName(*child) == steps.front();
        if (!anyDepth && !named) continue;
        if (Ref<Node> found = Descend(*child, anyDepth ? steps : steps.subspan(1), activeOnly)) return found;
    }
    return {};
}

float PixelsPerUiUnit() {
    return Screen::Size().y / static_cast<float>(Boards().Root()->ActiveHeight());
}

}  // namespace

Ref<Node> FindNode(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '/');
    const Ref<Node> start = FindStart(steps.front());
    if (!start) return {};
    const Ref<Node> active = Descend(*start, Steps(steps).subspan(1), true);
    // Inactive nodes are admitted only when no active path fits.
    return active ? active : Descend(*start, Steps(steps).subspan(1), false);
}

Ref<Node> RequireNode(std::string_view path) {
    Ref<Node> node = FindNode(path);
    if (!node) throw CommandError(fmt::format("there is no {}", path));
    return node;
}

std::string TopBoard() {
    std::string top;
    // Boards are taken to be listed from bottom to top, so the last one that counts wins.
    for (const Ref<QZVUI>& board : Boards().OpenBoards()) {
        if (board->mUIName != "Message") top = board->mUIName;
    }
    return top;
}

// Of three active children named Item the last is `Item[3]`; once the first is hidden it becomes
// `Item[2]`. An inactive node gets its bare name.
std::string StepName(const Node& node) {
    int rank = 1;
    if (node.IsActive() && node.ParentNode() != nullptr) {
        for (const auto& sibling : node.ParentNode()->ChildView()) {
            if (sibling.get() == &node) break;
            if (sibling->IsActive() && sibling->Name() == node.Name()) ++rank;
        }
    }
    return rank == 1 ? node.Name() : fmt::format("{}[{}]", node.Name(), rank);
}

std::string ScriptPath(const Node& node) {
    if (const Ref<QZVUI> board = node.Get<QZVUI>(); board && !board->mUIName.empty()) return board->mUIName;
    // Compares the node itself, as another node may share a sheet's name.
    if (node.ParentNode() == nullptr || Overlay::Inst().Find(node.Name()).Get() == &node) return node.Name();
    return ScriptPath(*node.ParentNode()) + '/' + StepName(node);
}

bool IsVisible(const Node& node) {
    return node.IsActive() && Visual::TreeAlpha(node) > 0 && !node.ToWorld().IsFlat();
}

bool TakesTouches(const Node& node) {
    if (const Ref<Sheet> sheet = node.GetInParents<Sheet>()) return sheet->IsButton(node);
    const Ref<BoxCollider> collider = node.Get<BoxCollider>();
    return collider && collider->IsRunning() && collider->TakesTouches();
}

std::optional<std::string> CaptionOf(const Node& node) {
    if (const Ref<Label> label = node.Get<Label>()) return ReplaceAll(label->Text(), "\n", "\\n");
    // A disabled sprite yields an empty caption, not none, and the texture is not looked at.
    if (const Ref<Sprite> sprite = node.Get<Sprite>()) return sprite->IsEnabled() ? sprite->SpriteName() : "";
    const Ref<TextureWidget> picture = node.Get<TextureWidget>();
    if (picture && picture->GetTexture()) return picture->GetTexture()->Name();
    return {};
}

Vec2 ScreenPointOf(const Node& node) {
    Vec2 world(node.Position());
    // The collider comes first because its centre is where a touch lands, which the node's own
    // position need not be.
    if (const Ref<BoxCollider> collider = node.Get<BoxCollider>()) {
        world = collider->Bounds().Center();
    } else if (const Ref<Widget> widget = node.Get<Widget>()) {
        world = widget->WorldRect().Center();
    }
    const Ref<Camera> own = node.GetInParents<Camera>();
    return (own ? own : Ref<Camera>(Camera::Main()))->WorldToScreen(world);
}

namespace {

void AddDrawnRects(const Node& node, const Camera& camera, std::optional<Rect>& box) {
    if (!IsVisible(node)) return;
    if (const Ref<Widget> widget = node.Get<Widget>(); widget && widget->IsEnabled()) {
        const Rect world = widget->WorldRect();
        for (const Vec2& corner : {world.min, world.max}) {
            const Vec2 point = ToUiUnits(camera.WorldToScreen(corner));
            // The first corner opens a box without size. Taking both min and max lets corners come
            // in any order: (10, 20) and (30, 5) give (10, 5) to (30, 20).
            box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
        }
    }
    for (const auto& child : node.ChildView()) AddDrawnRects(*child, camera, box);
}

}  // namespace

Rect UiRectOf(const Node& node) {
    const Ref<Camera> own = node.GetInParents<Camera>();
    std::optional<Rect> box;
    AddDrawnRects(node, *(own ? own : Ref<Camera>(Camera::Main())), box);
    if (box) return *box;
    const Vec2 middle = ToUiUnits(ScreenPointOf(node));
    return {middle, middle};
}

// UI units count from the middle of the screen. On 1080 x 1920 pixels at 1.5 pixels a unit, (100,
// -200) becomes (690, 660).
Vec2 FromUiUnits(Vec2 point) {
    return point * PixelsPerUiUnit() + Screen::Size() / 2.0f;
}

Vec2 ToUiUnits(Vec2 screenPoint) {
    return (screenPoint - Screen::Size() / 2.0f) / PixelsPerUiUnit();
}

}  // namespace lune::play
