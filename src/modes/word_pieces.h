#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

// What the side modes share to draw words at random and build them from pooled letter tiles.
namespace lune {

class Sprite;

/// One of the tile styles, numbered from 1.
int RandomLetterStyle();
/// Shows the letter's tile in that style, at the tile's own size.
void ShowLetterTile(Sprite& sprite, const std::string& letter, int letterStyle);

/// Takes one word out of the list, at random. An empty list is an error.
std::string TakeRandomWord(std::vector<std::string>& words);

/// A pooled node of the template "Prefabs/<folder>/<name>", placed on `parent`'s origin.
Ref<Node> ObtainPiece(const std::string& name, const std::string& folder, const Ref<Node>& parent);

}  // namespace lune
