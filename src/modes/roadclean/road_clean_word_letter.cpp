#include "modes/roadclean/road_clean_word_letter.h"

#include "engine/collision/box_collider.h"
#include "engine/widgets/sprite.h"
#include "modes/word_pieces.h"

namespace lune {
namespace {

/// The strip at a tile's foot, which is its edge and shadow, makes no contact.
constexpr float kTileFoot = 16;

}  // namespace

REGISTER_CLASS(RoadCleanWordLetter) {
    FIELD(mLetterSprite);
    FIELD(mLetterCollider);
}

void RoadCleanWordLetter::SetLetter(const std::string& letter, int letterStyle) {
    ShowLetterTile(*mLetterSprite, letter, letterStyle);
    mLetterCollider->SetSize(mLetterSprite->Size() - Vec2(0, kTileFoot));
    mLetterCollider->SetOffset({0, kTileFoot / 2});
    EnableCollider();
}

void RoadCleanWordLetter::Clear() {
    DisableCollider();
    mLetterSprite->SetSpriteName("");
}

void RoadCleanWordLetter::EnableCollider() {
    mLetterCollider->SetEnabled(true);
}

void RoadCleanWordLetter::DisableCollider() {
    mLetterCollider->SetEnabled(false);
}

}  // namespace lune
