#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class BoxCollider;
class Sprite;

/// One pooled letter of a word on the road, with the collider that the runner meets.
class RoadCleanWordLetter : public QZVMono {
    REFLECTED(RoadCleanWordLetter, QZVMono);

public:
    void SetLetter(const std::string& letter, int letterStyle);
    void Clear();
    void EnableCollider();
    void DisableCollider();

private:
    Ref<Sprite> mLetterSprite;
    Ref<BoxCollider> mLetterCollider;
};

}  // namespace lune
