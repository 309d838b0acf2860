#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/mono.h"

namespace lune {

class BoxCollider;
class Hole;
class HoleWordItem;
class Table;
class Widget;

enum class DropState { eNone = 0, eShake = 1, eDroping = 2, eDropFinish = 3 };

/// How far a letter of a falling word is from the hole, in world space.
struct ItemDistance {
    int Index = 0;
    float Distance = 0;
    Vec3 Position{0};
};

/// A pooled word on the table. It trembles while the hole touches it; once dropped, its letters fall one after another
/// and it goes back to the pool by itself. Boxes are in world space.
class HoleWord : public QZVMono {
    REFLECTED(HoleWord, QZVMono);

public:
    /// The pool's folder for the word and letter templates.
    static constexpr const char* kFolder = "WordHole";

    void Init(const std::string& word, int letterStyle);
    /// Returns the letters and the word itself to the pool.
    void Clear();
    const std::string& GetWord() const { return mWord; }
    bool IsFalling() const { return mCurrentState >= DropState::eDroping; }

    /// Whether the box touches any letter.
    bool IsIntersect(const Rect& box) const;
    /// Whether the box reaches the middle half of the word, which is what drops it.
    bool IsHit(const Rect& box) const;

    void Drop(const Ref<Hole>& hole) { ChangeState(DropState::eDroping, hole); }
    void Shake() { ChangeState(DropState::eShake); }
    void Idle() { ChangeState(DropState::eNone); }
    /// `eDroping` needs the hole.
    void ChangeState(DropState state, const Ref<Hole>& param = {});

    /// Each letter's index and whether it falls straight down, the one nearest to the hole first.
    std::vector<std::pair<int, bool>> GetDropOrder() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartLettersFalling();
    void OnStateShake();
    void OnStateDroping();
    void OnStateDropFinish() { Clear(); }

    Ref<Table> mLayout;
    Ref<Widget> mWidget;
    Ref<BoxCollider> mCollider;
    Ref<Node> mItemRoot;
    std::vector<Ref<HoleWordItem>> mItemList;
    std::map<DropState, void (HoleWord::*)()> mStateFunList;
    DropState mCurrentState = DropState::eNone;
    Ref<Hole> mStateParam;
    float mStateTime = 0;
    std::string mWord;
};

}  // namespace lune
