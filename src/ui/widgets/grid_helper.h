#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event.h"
#include "engine/scene/node.h"

namespace lune {

class CenterOnChild;
class Grid;

/// Fills a grid with pages of lines and columns of elements, and turns the pages by centring one.
class QZVGridHelper {
public:
    using CenterOnChilFinished = std::function<void(int page)>;

    /// `offset` is the place of a page's first element. A zero `cellSize` takes that of the element's collider.
    bool Init(const Ref<lune::Grid>& grid, const Ref<Node>& elementTemplate, Handler<Ref<Node>> onClick,
              CenterOnChilFinished onDragFinished, Vec2 offset, int linePerPage, int colPerPage, Vec2 cellSize = {0, 0},
              const Ref<Node>& pageTemplate = {});
    void UnInit();
    void ClearAllPage();

    void AddPage(int count);
    /// A copy of `temp`, or of the element template without one.
    Ref<Node> AddElement(const Ref<Node>& temp = {});
    void AddElement(int count);
    Ref<Node> AddElementByOtherTemp(const Ref<Node>& temp) { return AddElement(temp); }
    /// The other elements stay where they are.
    void RemoveElementByObject(const Ref<Node>& obj);
    void RemoveElement(int itemNum) { RemoveElementByObject(GetElement(itemNum)); }

    Ref<Node> GetElement(int index) const;
    Ref<Node> GetElement(int page, int line, int col) const;
    /// -1 for a node that is no element.
    int GetIndex(const Ref<Node>& obj) const;
    int GetPageCount() const { return static_cast<int>(Page.size()); }
    int GetElementCount() const { return static_cast<int>(Elements.size()); }
    int GetCurrentPage() const { return CurrentPage; }
    const Ref<lune::Grid>& GetGrid() const { return Grid; }

    /// Once there, only that page's elements take touches. Ignored while a centring is under way.
    void CenterOn(int pageIndex);

private:
    struct QZVCenterOnChild {
        bool Centering = false;
        Ref<lune::CenterOnChild> CenterOperate;
        CenterOnChilFinished OnCenterOnChildFinished;
    };

    static constexpr std::string_view PAGE_PREFIX = "Page";
    static constexpr std::string_view ELEMENT_PREFIX = "item";

    void _OnCenterOnChildFinished();

    std::optional<QZVCenterOnChild> CenterOnChild;
    std::vector<Ref<Node>> Page;
    std::vector<Ref<Node>> Elements;
    Handler<Ref<Node>> OnElementClick;
    int CurrentPage = 0;
    int LinePerPage = 0;
    int ColPerPage = 0;
    int MaxItemPerPage = 0;
    Ref<lune::Grid> Grid;
    Ref<Node> PageTemplate;
    Ref<Node> ElementTemplate;
    Vec2 ElementSize{0, 0};
    Vec2 GridOffset{0, 0};
};

}  // namespace lune
