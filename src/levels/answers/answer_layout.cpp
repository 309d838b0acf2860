/*
 * Works out where each answer row goes and fills the grid with rows from the pool. Layout asks
 * Place for a scale and a list of centres; Place settles the number of columns and passes the
 * words to the method for it. That part is arithmetic and touches no node. Centres are in the
 * root's own units around its origin, before its scale applies, and keep the order of the words,
 * since Layout matches the two by index. Sorting the words shortest first is what makes the column
 * widths right and puts the longest on top.
 */
#include "levels/answers/answer_layout.h"

#include <algorithm>
#include <numeric>

#include "core/object_pool.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/widget.h"
#include "levels/answers/answer.h"
#include "levels/answers/letter.h"

namespace lune {
namespace {

using Words = QZVAnswerLayout::Words;

struct Range {
    float min;
    float max;

    float Clamp(float value) const { return std::clamp(value, min, max); }
};

// Gaps are measured before the root's scale, so a gap of 50 at scale 0.5 appears as 25.
constexpr Range mGapXRange{50, 150};
constexpr Range mGapYRange{5, 80};
constexpr Range mGridScaleRange{0.1f, 1.8f};
constexpr float mLetterGap = 6;
constexpr float kCell = Letter::mSize.x;
constexpr float kLeastTopGap = 25;
constexpr int kFewestWordsForColumns = 5;

float WidthOf(const std::string& word) {
    // A gap follows each letter but the last: three letters take three cells and 12 of gaps.
    return (kCell + mLetterGap) * static_cast<float>(word.size()) - mLetterGap;
}

/// The words below the top row, dealt into columns.
struct Columns {
    Columns(const Words& answers, int count) {
        const int below = static_cast<int>(answers.size()) - 1;
        // Rounds up, so that only the end of the deal runs short: 8 answers leave 7 below the top,
        // and three columns take 3, 3 and 1.
        wordsEach = (below + count - 1) / count;
        // Words come shortest first, so a column is as wide as its last.
        for (int column = 1; column <= count; ++column) {
            // The min keeps a short last column on a real word: in that deal the columns end at
            // the indices 2, 5 and 6, not 8.
            widths.push_back(WidthOf(At(answers, std::min(column * wordsEach, below) - 1)));
        }
    }

    float Rows() const { return static_cast<float>(wordsEach); }
    float Gaps() const { return static_cast<float>(widths.size() - 1); }
    float Width(float gapX) const { return std::accumulate(widths.begin(), widths.end(), gapX * Gaps()); }
    /// With the top row.
    float Height(float gapY) const { return kCell * (Rows() + 1) + gapY * Rows(); }

    int wordsEach;
    std::vector<float> widths;
};

}  // namespace

REGISTER_CLASS(QZVAnswerLayout) {
    FIELD(mAnswerRoot);
}

void QZVAnswerLayout::OnCreate() {
    const Ref<Widget> box = Owner().Require<Widget>(".");
    // The box is measured once, here, and replaces the default size; a later change of the widget
    // is not picked up.
    mWidth = box->Width();
    mHeight = box->Height();
}

void QZVAnswerLayout::Init(const Words& answers) {
    mAnswerWordList = answers;
    Layout(answers);
}

void QZVAnswerLayout::Layout(const Words& answers) {
    const Placement placement = Place(answers);
    mAnswerRoot->SetLocalScale(placement.scale);
    for (int i = 0; i < std::ssize(answers); ++i) {
        const Ref<Node> row = QZVObjectPool::Inst().Obtain("Answer", "Level");
        SetParent(row, mAnswerRoot, true);
        row->SetLocalPosition(Vec3(At(placement.centres, i), 0));
        // Rows are appended, so Clear has to run between two layouts, or the old rows would stay
        // in the list and be found first.
        mAnswerDic.emplace_back(row->Get<Answer>())->Init(At(answers, i), mLetterGap, i);
    }
}

void QZVAnswerLayout::Clear() {
    for (const Ref<Answer>& row : mAnswerDic) {
        row->Clear();
        QZVObjectPool::Inst().Recycle(row->GetNode());
    }
    mAnswerDic.clear();
}

Ref<Answer> QZVAnswerLayout::GetAnswer(const std::string& word) const {
    // The first match wins, so of two equal words only the earlier row can be reached, by word or
    // by index.
    const auto row = std::ranges::find_if(mAnswerDic, [&](const Ref<Answer>& it) { return it->GetAnswer() == word; });
    return row == mAnswerDic.end() ? nullptr : *row;
}

int QZVAnswerLayout::CalculateLayoutColumn(const Words& answers) const {
    if (std::ssize(answers) < kFewestWordsForColumns) return 1;
    // A tie goes to two columns, for instance when both estimates are cut to the upper limit of
    // 1.8.
    return GetScale(answers, 2) >= GetScale(answers, 3) ? 2 : 3;
}

float QZVAnswerLayout::GetScale(const Words& answers, int columns) const {
    const Columns grid(answers, columns);
    return mGridScaleRange.Clamp(
        std::min(mWidth / grid.Width(mGapXRange.min + mLetterGap), mHeight / grid.Height(mGapYRange.min)));
}

QZVAnswerLayout::Placement QZVAnswerLayout::Place(const Words& answers) const {
    switch (CalculateLayoutColumn(answers)) {
        case 1: return LayoutSingleCloumn(answers);
        case 2: return LayoutTowColumn(answers);
        default: return LayoutThreeColumn(answers);
    }
}

QZVAnswerLayout::Placement QZVAnswerLayout::LayoutSingleCloumn(const Words& answers) const {
    const auto count = static_cast<float>(answers.size());
    // Of the gaps between the rows, the one under the top word is 25 and the others are 5: four
    // words take four cells and 2 * 5 + 25 = 35.
    const float height = kCell * count + mGapYRange.min * (count - 2) + kLeastTopGap;
    const float width = WidthOf(At(answers, std::ssize(answers) - 1));
    // The column is centred on the origin, so the top row's centre lies half a cell below the
    // upper edge.
    const float top = (height - kCell) / 2;

    Placement placement{mGridScaleRange.Clamp(std::min(mWidth / width, mHeight / height)), {}};
    // Places every word but the last, downwards from the wide gap; the last word's centre is added
    // after the loop, to keep the order of the words.
    for (float y = top - kCell - kLeastTopGap; placement.centres.size() + 1 < answers.size();
         y -= kCell + mGapYRange.min) {
        placement.centres.emplace_back(0, y);
    }
    placement.centres.emplace_back(0, top);
    return placement;
}

QZVAnswerLayout::Placement QZVAnswerLayout::LayoutTowColumn(const Words& answers) const {
    const Columns grid(answers, 2);
    // Offers all the room that the bare cells leave as gaps; LayoutColumns cuts it to the limits,
    // so 300 of spare width becomes a gap of 150.
    return LayoutColumns(answers, 2, mWidth - grid.Width(0), (mHeight - grid.Height(0)) / grid.Rows());
}

QZVAnswerLayout::Placement QZVAnswerLayout::LayoutThreeColumn(const Words& answers) const {
    // Three columns are tight, so only the room beyond the least gaps counts as spare.
    const Columns grid(answers, 3);
    // A small remainder is raised to the least gap again: 40 of spare width still gives 50.
    return LayoutColumns(answers, 3, mWidth - grid.Width(mGapXRange.min),
                         (mHeight - grid.Height(mGapYRange.min)) / grid.Rows());
}

QZVAnswerLayout::Placement QZVAnswerLayout::LayoutColumns(const Words& answers, int columns, float gapX,
                                                          float gapY) const {
    const Columns grid(answers, columns);
    gapX = mGapXRange.Clamp(gapX);
    gapY = mGapYRange.Clamp(gapY);
    // The top word stands off by twice the usual gap, but by no less than 25: a gap of 5 gives 25,
    // and one of 20 gives 40.
    const float topGap = std::max(2 * gapY, kLeastTopGap);
    const float gaps = gapY * (grid.Rows() - 1) + topGap;
    const float width = grid.Width(gapX);
    const float height = grid.Height(0) + gaps;
    const float widthScale = mGridScaleRange.Clamp(mWidth / width);
    const float heightScale = mGridScaleRange.Clamp(mHeight / height);

    // When it is the width that limits the scale, the gaps grow into the height left over.
    const float spare = std::max(heightScale - widthScale, 0.0f) * height;
    // With a gap of 20 and four rows below the top, the gaps add up to 3 * 20 + 40 = 100. A spare
    // height of 50 makes the gap 30, a stretch of 1.5; one of 400 would make it 100, which is cut
    // to 80, a stretch of 4. The gap was clamped to at least 5, so neither division is by zero.
    const float stretch = mGapYRange.Clamp(gapY + gapY * spare / gaps) / gapY;
    // Taken from the stretched height, so that the grid stays centred after its gaps have grown.
    const float top = (grid.Height(0) + gaps * stretch - kCell) / 2;
    const float firstRow = top - kCell - topGap * stretch;

    Placement placement{std::min(widthScale, heightScale), {}};
    float left = -width / 2;
    for (int i = 0; i + 1 < std::ssize(answers); ++i) {
        const int row = i % grid.wordsEach;
        // A new column starts past the width of the one before it: with three words each, i = 3
        // adds the first width and i = 6 the second.
        if (i > 0 && row == 0) left += At(grid.widths, i / grid.wordsEach - 1) + gapX;
        // Half the word's own width is added to the column's left edge, so words of different
        // lengths line up on the left.
        placement.centres.emplace_back(left + WidthOf(At(answers, i)) / 2,
                                       firstRow - (kCell + gapY * stretch) * static_cast<float>(row));
    }
    placement.centres.emplace_back(0, top);
    return placement;
}

}  // namespace lune
