#pragma once

#include "output_tree.h"
#include "painter.h"
#include "source_tree.h"

/// The recipes order the files of the baked folder. What they are given must live until the output is committed.
namespace lune::bake {

/// Atlases/<atlas>.json and Atlases/<atlas>/<sprite>.pic.
void OrderAtlases(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output);

/// Textures/<path>.pic and Textures/index.json; no index without textures, so that a folder baked from configuration
/// alone, laid over the game's, leaves the game's textures in sight.
void OrderTextures(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output);

/// Settings/<path>.jpg for each art/settings/<path>.svg: pictures that the game hands on as files, such as the one
/// that goes with a share. They are opaque: what is transparent in the drawing turns black.
void OrderSettingsPictures(const std::vector<Picture>& pictures, Painter& painter, OutputTree& output);

/// Settings/Data/<File>.bytes: the lists of config/<File>/ as one JSON object, enciphered with the 8 bytes of `key`.
void OrderConfiguration(const SourceTree& sources, const std::string& key, OutputTree& output);

/// The templates, animations and sounds, as they are.
void OrderCopies(const SourceTree& sources, OutputTree& output);

}  // namespace lune::bake
