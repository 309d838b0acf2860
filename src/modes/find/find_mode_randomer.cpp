/*
 * Draws pictures at random from a shrinking list of ids, which is refilled from the model when it
 * runs out.
 */
#include "modes/find/find_mode_randomer.h"

#include "engine/base/error.h"
#include "modes/find/find_mode_model.h"

namespace lune {

void FindModeRandomer::Reset() {
    mPictureList = QZVFindModeModel::Inst().GetPictureIdList();
}

int FindModeRandomer::GetRandomPicture(int ignoreId) {
    if (mPictureList.empty()) Reset();
    std::vector<int> candidates = mPictureList;
    // Matters after a refill, when the picture just shown is back in the list.
    if (candidates.size() > 1) std::erase(candidates, ignoreId);
    const int picture = At(candidates, Random::Range(0, static_cast<int>(candidates.size())));
    std::erase(mPictureList, picture);
    return picture;
}

}  // namespace lune
