/*
 * Draws random words and tile styles, and puts letters on sprites and pooled nodes under a parent.
 */
#include "modes/word_pieces.h"

#include "core/object_pool.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/widgets/sprite.h"

namespace lune {

int RandomLetterStyle() {
    constexpr int kStyleCount = 3;
    return Random::Range(1, kStyleCount + 1);
}

void ShowLetterTile(Sprite& sprite, const std::string& letter, int letterStyle) {
    // Style 2 with the letter "a" gives the sprite name "2A".
    sprite.SetSpriteName(std::to_string(letterStyle) + ToUpper(letter));
    sprite.SizeToPicture();
}

std::string TakeRandomWord(std::vector<std::string>& words) {
    // Range leaves out its upper bound, so four words give an index from 0 to 3.
    const int index = Random::Range(0, static_cast<int>(words.size()));
    std::string word = At(words, index);
    words.erase(words.begin() + index);
    return word;
}

Ref<Node> ObtainPiece(const std::string& name, const std::string& folder, const Ref<Node>& parent) {
    Ref<Node> piece = QZVObjectPool::Inst().Obtain(name, folder);
    piece->SetParent(parent, Keep::Nothing);
    return piece;
}

}  // namespace lune
