#pragma once

#include <string>
#include <vector>

#include "core/mono.h"

namespace lune {

class RoadCleanWord;

/// A pooled row of words across the road, of which the first is right. Its children are the slots for them.
class RoadCleanStep : public QZVMono {
    REFLECTED(RoadCleanStep, QZVMono);

public:
    void Init(const std::vector<std::string>& words, int letterStyle);
    /// Returns the words to the pool.
    void Clear();

    Ref<RoadCleanWord> GetRightWord() const { return At(mWordList, 0); }
    bool IsRight(const std::string& word) const;
    float GetStepHeight() const { return mStepHeight; }

    /// From now on the runner passes through its words.
    void DisableStep();
    /// Both last until the words have shrunk away.
    Task CoStepRight();
    Task CoStepWrong();

protected:
    void OnCreate() override;

private:
    Task CoShrinkWords();

    std::vector<Ref<Node>> mSlotList;
    std::vector<Ref<RoadCleanWord>> mWordList;
    float mStepHeight = 0;
};

}  // namespace lune
