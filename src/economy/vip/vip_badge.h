#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace lune {

class Label;
class Node;
class ProgressBar;

// The VIP badge, a tier number on a disc beside a bar, stands on the level, in the store and on the VIP board.

/// Shows the player's tier, or "!" before the first, and how far the next one is.
void ShowVipStanding(Label& number, ProgressBar& bar);

/// Draws the bar only while there is progress to show on it: a player without VIP coins would only ever see it empty.
void ShowVipBar(ProgressBar& bar, int vipCoin);

/// Ends a bounce: the number is back at `restingPlace`, and it and its disc have their own size again.
void SettleVipBadge(const Ref<Node>& number, Vec3 restingPlace, const Ref<Node>& disc);

}  // namespace lune
