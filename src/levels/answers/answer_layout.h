#pragma once

#include <string>
#include <vector>

#include "core/mono.h"
#include "levels/answers/answer_rows.h"

namespace lune {

/// Fits the answer rows into its widget's box: the last word alone on top, the others below it in one, two or three
/// columns, all at one scale.
class QZVAnswerLayout : public QZVMono {
    REFLECTED(QZVAnswerLayout, QZVMono);

public:
    /// Shortest first, and never empty.
    using Words = std::vector<std::string>;

    /// Where the rows go: their centres, in the order of the words, under a root of that scale.
    struct Placement {
        float scale = 1;
        std::vector<Vec2> centres;
    };

    void Init(const Words& answers);
    /// Takes a row from the pool for each word, and places it.
    void Layout(const Words& answers);
    /// Returns the rows to the pool.
    void Clear();

    /// Empty for a word that has no row.
    Ref<Answer> GetAnswer(const std::string& word) const;
    Ref<Answer> GetAnswer(int index) const { return GetAnswer(At(mAnswerWordList, index)); }
    const AnswerRows& GetAllAnswer() const { return mAnswerDic; }

    int CalculateLayoutColumn(const Words& answers) const;
    /// An estimate of the scale at which two or three columns would fit.
    float GetScale(const Words& answers, int columns) const;
    Placement Place(const Words& answers) const;

protected:
    void OnCreate() override;

private:
    Placement LayoutSingleCloumn(const Words& answers) const;
    Placement LayoutTowColumn(const Words& answers) const;
    Placement LayoutThreeColumn(const Words& answers) const;
    Placement LayoutColumns(const Words& answers, int columns, float gapX, float gapY) const;

    Ref<Node> mAnswerRoot;
    float mWidth = 670;
    float mHeight = 460;
    AnswerRows mAnswerDic;
    Words mAnswerWordList;
};

}  // namespace lune
