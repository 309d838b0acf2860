#pragma once

#include <string>
#include <vector>

#include "core/mono.h"

namespace lune {

class RoadCleanWordLetter;
class Table;

/// A pooled word that lies on the road.
class RoadCleanWord : public QZVMono {
    REFLECTED(RoadCleanWord, QZVMono);

public:
    /// The pool's folder for the step, word and letter templates.
    static constexpr const char* kFolder = "RoadClean";

    void SetWord(const std::string& word, int letterStyle);
    /// Returns the letters to the pool.
    void Clear();
    const std::string& GetWord() const { return mWord; }

    void DisableWordCollider();
    void EnableWordCollider();

    /// Shrinks away after the delay.
    void Disappear(float delay) { StartTask(CoDisappear(delay)); }

private:
    Task CoDisappear(float delay);

    Ref<Table> mLayout;
    std::string mWord;
    std::vector<Ref<RoadCleanWordLetter>> mLetterList;
};

}  // namespace lune
