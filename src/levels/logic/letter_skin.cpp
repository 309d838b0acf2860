/*
 * Looks up the worn letter dress and builds sprite names in capitals, so 'a' in skin 1 gives
 * "1_A".
 */
#include "levels/logic/letter_skin.h"

#include "economy/dress/dress_model.h"
#include "engine/base/text.h"

namespace lune {

int CurrentLetterSkin() {
    return QZVDressModel::Inst().ReadCurrentDress(DressSubjectType::eAlphabet, AlphabetType::eAlphabet);
}

std::string LetterSprite(int skinId, char letter) {
    return ToUpper(fmt::format("{}_{}", skinId, letter));
}

}  // namespace lune
