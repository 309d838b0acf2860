/*
 * Lays elements out on pages that are themselves the cells of a grid. Init stores the layout and
 * must come first; AddElement then works out page, line and column from the number of elements so
 * far, and makes a page when its first element arrives. The two node lists are kept in order, and
 * the nodes' names carry their index in them. CenterOn raises a flag and starts the turn; the
 * finish handler reads the page from the centred node's name, switches the colliders and lowers
 * the flag.
 */
#include "ui/widgets/grid_helper.h"

#include <algorithm>

#include "core/tools.h"
#include "engine/base/text.h"
#include "engine/collision/box_collider.h"
#include "engine/input/event_listener.h"
#include "engine/widgets/controls/center_on_child.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

void Renumber(const std::vector<Ref<Node>>& nodes, std::string_view prefix) {
    for (int index = 0; const Ref<Node>& node : nodes) node->SetName(fmt::format("{}{}", prefix, index++));
}

}  // namespace

// One cell of the grid holds a whole page: 2 lines of 3 columns with elements of 100 by 80 give a
// cell of 300 by 160. Without a given size or a collider on the template, the size stays zero.
bool QZVGridHelper::Init(const Ref<lune::Grid>& grid, const Ref<Node>& elementTemplate, Handler<Ref<Node>> onClick,
                         CenterOnChilFinished onDragFinished, Vec2 offset, int linePerPage, int colPerPage,
                         Vec2 cellSize, const Ref<Node>& pageTemplate) {
    if (cellSize == Vec2(0)) {
        if (const auto collider = elementTemplate->Get<BoxCollider>()) cellSize = collider->Size();
    }
    grid->SetCellSize(cellSize * Vec2(colPerPage, linePerPage));

    Grid = grid;
    LinePerPage = linePerPage;
    ColPerPage = colPerPage;
    MaxItemPerPage = linePerPage * colPerPage;
    OnElementClick = std::move(onClick);
    PageTemplate = pageTemplate;
    ElementTemplate = elementTemplate;
    ElementSize = cellSize;
    GridOffset = offset;
    Page.clear();
    Elements.clear();

    CenterOnChild = QZVCenterOnChild{false, grid->Owner().Get<lune::CenterOnChild>(), std::move(onDragFinished)};
    if (const auto& centring = CenterOnChild->CenterOperate) {
        centring->onFinished.Set({this, &QZVGridHelper::_OnCenterOnChildFinished});
    }
    return true;
}

// The pages are cleared first, because that needs the grid which is dropped further down. The
// finish handler is removed because it points at this helper.
void QZVGridHelper::UnInit() {
    ClearAllPage();
    if (CenterOnChild && CenterOnChild->CenterOperate) CenterOnChild->CenterOperate->onFinished.Clear();
    CenterOnChild.reset();
    OnElementClick = {};
    ElementTemplate = {};
    Grid = {};
    LinePerPage = ColPerPage = MaxItemPerPage = 0;
    ElementSize = GridOffset = Vec2(0);
}

// The lists are emptied before the grid is checked, so this also works before Init and after
// UnInit.
void QZVGridHelper::ClearAllPage() {
    Page.clear();
    Elements.clear();
    if (!Grid) return;
    Grid->Owner().DestroyChildren();
    Grid->Reposition();
}

void QZVGridHelper::AddPage(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Node> grid = Grid->GetNode();
        const Ref<Node> page = PageTemplate ? Node::Instantiate(PageTemplate, grid) : Node::Create("", grid);
        if (PageTemplate) {
            const Ref<Widget> widget = page->Get<Widget>();
            const Ref<BoxCollider> collider = page->Get<BoxCollider>();
            QZVTools::Assert(widget && collider);
            widget->SetDepth(0);
            // The element size is cut to whole units before it is multiplied: a width of 100.6 in
            // 3 columns gives 300, not 301.
            widget->SetSize(Vec2(ColPerPage, LinePerPage) * glm::trunc(ElementSize));
            collider->SetSize(widget->Size());
        }
        // The name is taken before the page joins the list, so numbering starts at 0.
        page->SetName(fmt::format("{}{}", PAGE_PREFIX, GetPageCount()));
        page->ResetPose();
        page->SetActive(true);
        Page.push_back(page);
    }
    Grid->SetMaxPerLine(GetPageCount());
    Grid->Reposition();
}

Ref<Node> QZVGridHelper::AddElement(const Ref<Node>& temp) {
    const int index = GetElementCount();
    const int page = MaxItemPerPage > 0 ? index / MaxItemPerPage : 0;
    const int slot = index - page * MaxItemPerPage;
    const int line = ColPerPage > 0 ? slot / ColPerPage : 0;
    if (page == GetPageCount()) AddPage(1);

    const Vec2 place = GridOffset + ElementSize * Vec2(slot - line * ColPerPage, -line);
    Ref<Node> element = Node::Instantiate(temp ? temp : ElementTemplate, At(Page, page), {place, 0});
    element->SetName(fmt::format("{}{}", ELEMENT_PREFIX, index));
    element->SetLocalScale(1);
    element->SetActive(true);
    if (const auto listener = element->Get<EventListener>()) listener->onClick.Set(OnElementClick);
    Elements.push_back(element);
    return element;
}

void QZVGridHelper::AddElement(int count) {
    for (int i = 0; i < count; ++i) AddElement();
}

// A null or foreign node changes nothing. Later elements move down one index and are renamed to
// match: without item1, the old item2 becomes item1.
void QZVGridHelper::RemoveElementByObject(const Ref<Node>& obj) {
    const int index = GetIndex(obj);
    if (index < 0) return;
    obj->Destroy();
    Elements.erase(Elements.begin() + index);
    Renumber(Elements, ELEMENT_PREFIX);

    // This relies on Destroy having taken the element off its page already. At most one page goes
    // in a call, the first without children, which may be one that AddPage made and nothing has
    // filled.
    const auto empty = std::ranges::find_if(Page, [](const Ref<Node>& page) { return page->ChildCount() == 0; });
    if (empty != Page.end()) {
        (*empty)->Destroy();
        Page.erase(empty);
    }
    Renumber(Page, "page");
    Grid->Reposition();
}

Ref<Node> QZVGridHelper::GetElement(int index) const {
    QZVTools::Assert(index >= 0 && index < GetElementCount());
    return At(Elements, index);
}

Ref<Node> QZVGridHelper::GetElement(int page, int line, int col) const {
    return GetElement(page * MaxItemPerPage + line * ColPerPage + col);
}

int QZVGridHelper::GetIndex(const Ref<Node>& obj) const {
    const auto found = std::ranges::find(Elements, obj);
    // The test of `obj` keeps a null from matching an empty reference in the list.
    return obj && found != Elements.end() ? static_cast<int>(found - Elements.begin()) : -1;
}

void QZVGridHelper::CenterOn(int pageIndex) {
    // A grid without a centring component has nothing to turn its pages with.
    if (!CenterOnChild || !CenterOnChild->CenterOperate || CenterOnChild->Centering || pageIndex < 0 ||
        pageIndex >= GetPageCount()) {
        return;
    }
    // The flag goes up before the turn begins, so that a turn which finishes at once can still
    // lower it.
    CenterOnChild->Centering = true;
    CenterOnChild->CenterOperate->CenterOn(At(Page, pageIndex));
}

void QZVGridHelper::_OnCenterOnChildFinished() {
    if (!CenterOnChild || !CenterOnChild->CenterOperate->Centered()) return;
    // The prefix is cut by its length, so "Page2" and "page2" both give 2; pages bear the second
    // form after a removal.
    const int page = ParseInt(CenterOnChild->CenterOperate->Centered()->Name().substr(PAGE_PREFIX.size()));
    // With 6 to a page, page 1 enables elements 6 to 11 and disables the others. When a page holds
    // none, the bound is 0 and the division is not reached.
    for (int i = 0; i < std::min(MaxItemPerPage * GetPageCount(), GetElementCount()); ++i) {
        if (const auto collider = At(Elements, i)->Get<BoxCollider>()) collider->SetEnabled(i / MaxItemPerPage == page);
    }
    CurrentPage = page;
    // The flag is lowered before the callback, which may therefore turn to another page itself.
    CenterOnChild->Centering = false;
    if (CenterOnChild->OnCenterOnChildFinished) CenterOnChild->OnCenterOnChildFinished(page);
}

}  // namespace lune
