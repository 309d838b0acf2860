#pragma once

#include <string>
#include <vector>

#include "engine/reflect/args.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

// The ways in which tiles move when the dish is shuffled.

namespace lune {

/// Tiles that meet in the middle of the dish, change their letters there and go back to their places.
struct Gathering {
    std::vector<Ref<Node>> tiles;
    Vec3 centre{0};  ///< In the space of the tiles' parent.
    Callback relabel;
};

/// They jostle in the middle.
Task ShuffleWithJostle(Gathering gathering);
/// They rest in a pile, and come back tilted.
Task ShuffleWithPile(Gathering gathering);
/// They spin all the way, and come back tilted.
Task ShuffleWithSpin(Gathering gathering);

/// Here the tiles keep their letters and trade places: tile i goes to where tile `places[i]` lies.
Task ShuffleByTrading(std::vector<Ref<Node>> tiles, std::vector<int> places, bool withTurn);

/// For each of `letters`, its first position in `order` that no earlier one took; -1 when there is none.
std::vector<int> MatchLetters(std::string_view letters, std::string order);

}  // namespace lune
