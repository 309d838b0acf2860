#pragma once

#include <deque>
#include <map>

#include <pugixml.hpp>

#include "expander.h"
#include "picture.h"
#include "source_tree.h"

namespace lune::bake {

/// Every drawing under art/, with its shorthand written out, and the rules by which drawings find one another.
class ArtLibrary {
public:
    explicit ArtLibrary(const SourceTree& sources);

    /// All sprites, textures and pictures of the settings, in the order of their files.
    std::vector<Picture> MakePictures() const;

    /// The element that `#id` means where `from` stands: the nearest of that id in the same file, else a shared one,
    /// else the sprite of that name in the same atlas or in the common one. `#atlas/name` is a sprite of any atlas.
    pugi::xml_node Resolve(const std::string& id, pugi::xml_node from) const;

private:
    struct Drawing {
        Path path;
        std::string atlas;
        pugi::xml_document typed;
        pugi::xml_document expanded;
        std::multimap<std::string, pugi::xml_node> elementsById;
    };
    struct Entry {
        const Drawing* drawing;
        std::string name;
        pugi::xml_node element;
        std::string file;
    };

    Drawing& Load(const Path& path, Expander& expander);
    void LoadPictures(const Path& path, const std::string& atlas, const Path& name);
    void AddEntry(const Drawing& drawing, const std::string& name, pugi::xml_node element);
    Picture MakePicture(const Entry& entry) const;

    Expander mSharedExpander;
    std::deque<Drawing> mDrawings;
    std::map<pugi::xml_node, const Drawing*> mDrawingsByRoot;
    std::map<std::string, pugi::xml_node> mSharedElements;
    std::vector<Entry> mEntries;
    std::map<std::string, Entry> mEntriesByFullName;
};

}  // namespace lune::bake
