/*
 * Loads the SVG drawings under art/, expands their shorthand, and turns every picture in them into
 * a flattened Picture with its pixel size, border and fingerprint. The constructor does all the
 * loading, shared drawings first because the others build on their definitions. It fills the
 * indexes by document root, id and full name, which Resolve and MakePictures afterwards only read.
 * Flatten is handed the library itself along with the element.
 */
#include "art_library.h"

#include <algorithm>
#include <cmath>

#include "flattener.h"

namespace lune::bake {
namespace {

// Text, not a number, because it stands in for a missing attribute and goes through the same
// ToNumber.
constexpr const char* kDefaultDensity = "1.5";
constexpr const char* kCommonAtlas = "common";
constexpr const char* kSettingsFolder = "Settings";
constexpr int kMaxPixels = 4000;

/// Change this when the same SVG would be drawn differently, to outdate every cached picture.
constexpr int kDrawingRevision = 2;

// Walks in document order, and a multimap keeps equal ids in the order they were added. Resolve
// relies on this when two candidates are equally near.
void IndexIds(pugi::xml_node element, std::multimap<std::string, pugi::xml_node>& index) {
    if (const pugi::xml_attribute id = element.attribute("id")) index.emplace(id.value(), element);
    for (const pugi::xml_node child : element) IndexIds(child, index);
}

/// How many levels `from` must climb to an element that holds `other`.
int StepsToCommonAncestor(pugi::xml_node from, pugi::xml_node other) {
    // An element counts as holding itself: the result is 0 if `other` is `from` or lies inside it,
    // and 1 if the two are siblings.
    int steps = 0;
    for (; from; from = from.parent(), ++steps) {
        for (pugi::xml_node above = other; above; above = above.parent()) {
            if (above == from) return steps;
        }
    }
    return steps;
}

/// A picture's own setting, else its sheet's.
const char* Setting(pugi::xml_node picture, const char* name, const char* fallback) {
    // An attribute that is present but empty still counts as set. For a file that is one single
    // picture the parent is the document node, which has no attributes, so the fallback applies.
    return picture.attribute(name).as_string(picture.parent().attribute(name).as_string(fallback));
}

std::array<double, 4> ReadBorder(pugi::xml_node picture, const std::array<double, 2>& size) {
    const auto values = Split(Setting(picture, "data-border", "0"), " ,");
    // One, two or four values divide 4 evenly; three leave a rest. The test for an empty list
    // comes first, since it would mean a division by zero.
    if (values.empty() || 4 % values.size() != 0) throw Fault("data-border takes one, two or four numbers");
    std::array<double, 4> border{};
    // Values repeat around the sides: "10 4" becomes 10, 4, 10, 4.
    for (size_t side = 0; side < border.size(); ++side) border[side] = ToNumber(values[side % values.size()]);
    // Sides 0 and 2 share the width, 1 and 3 the height, in units of the drawing rather than
    // pixels.
    if (border[0] + border[2] > size[0] || border[1] + border[3] > size[1]) {
        throw Fault("data-border is larger than the picture");
    }
    return border;
}

int ToPixels(double units, double density) {
    // Written as a negation so that a NaN is refused as well.
    if (!(units > 0 && density > 0)) throw Fault("width, height and data-density must be above 0");
    if (units * density > kMaxPixels) throw Fault("more than {} pixels across; lower data-density", kMaxPixels);
    // The limit above keeps the value well within an int. A tiny size still gets a pixel: 0.2
    // units at density 1.5 are 0.3, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(units * density)));
}

}  // namespace

ArtLibrary::ArtLibrary(const SourceTree& sources) {
    for (const SourceFile& file : sources.List("art/shared", ".svg")) {
        // Uses the shared expander itself, so that definitions and variables of these files stay
        // in it for all later ones.
        const Drawing& drawing = Load(file.path, mSharedExpander);
        // An id that an earlier shared file has already added keeps its first element.
        mSharedElements.insert(drawing.elementsById.begin(), drawing.elementsById.end());
    }
    for (const SourceFile& file : sources.List("art/sprites", ".svg")) {
        if (!file.relative.has_parent_path()) throw Fault("{}: belongs in the folder of an atlas", file.path.string());
        // The first folder is the atlas and the bare file name the picture's name:
        // common/icons/star.svg is "star" in "common", and the folder between them is dropped.
        LoadPictures(file.path, file.relative.begin()->string(), file.relative.stem());
    }
    for (const SourceFile& file : sources.List("art/textures", ".svg")) {
        // Textures have no atlas and keep their folders in the name.
        LoadPictures(file.path, "", Path(file.relative).replace_extension());
    }
    for (const SourceFile& file : sources.List("art/settings", ".svg")) {
        // A fresh expander for every file keeps its definitions from reaching the next file.
        Expander expander(&mSharedExpander);
        Drawing& drawing = Load(file.path, expander);
        const pugi::xml_node root = drawing.expanded.document_element();
        if (!root.attribute("width")) throw Fault("{}: a picture of the settings needs a width", file.path.string());
        AddEntry(drawing, Path(file.relative).replace_extension().string(), root);
        // AddEntry has just put this entry at the back. The copy in mEntriesByFullName was made
        // before and has no file name, but MakePictures reads mEntries.
        mEntries.back().file = (kSettingsFolder / file.relative).replace_extension(".jpg").string();
    }
}

ArtLibrary::Drawing& ArtLibrary::Load(const Path& path, Expander& expander) {
    // A deque does not move its elements when it grows at the end, so the pointers that entries
    // and mDrawingsByRoot keep stay valid.
    Drawing& drawing = mDrawings.emplace_back();
    drawing.path = path;
    const std::string text = ReadFile(path);
    if (const pugi::xml_parse_result parsed = drawing.typed.load_buffer(text.data(), text.size()); !parsed) {
        // Counts the line breaks before the place where parsing stopped, held to the length of the
        // text.
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(parsed.offset, std::ssize(text)), '\n');
        throw Fault("{}:{}: {}", path.string(), line, parsed.description());
    }
    // The expander remembers definitions as nodes of the typed document, which therefore has to
    // stay alive beside the expanded one.
    Blaming(path.string(), [&] { expander.ExpandFile(drawing.typed.document_element(), drawing.expanded); });
    IndexIds(drawing.expanded, drawing.elementsById);
    mDrawingsByRoot[drawing.expanded.root()] = &drawing;
    return drawing;
}

void ArtLibrary::LoadPictures(const Path& path, const std::string& atlas, const Path& name) {
    Expander expander(&mSharedExpander);
    Drawing& drawing = Load(path, expander);
    // Must come before AddEntry, which builds the full name from it.
    drawing.atlas = atlas;
    const pugi::xml_node root = drawing.expanded.document_element();
    if (root.attribute("width")) return AddEntry(drawing, name.string(), root);

    if (!root.child("svg")) throw Fault("{}: has neither a width nor any <svg> inside", path.string());
    for (const pugi::xml_node element : root.children("svg")) {
        const std::string id = element.attribute("id").value();
        // The id takes the place of the file's name but stays in its folder: "left" in the texture
        // sheet ui/panels.svg becomes ui/left.
        if (id.empty()) throw Fault("{}: each picture of a sheet needs an id", path.string());
        AddEntry(drawing, (name.parent_path() / id).string(), element);
    }
}

void ArtLibrary::AddEntry(const Drawing& drawing, const std::string& name, pugi::xml_node element) {
    const Entry& entry = mEntries.emplace_back(&drawing, name, element);
    // Textures and pictures of the settings both have an empty atlas, so they share one set of
    // names and may not repeat each other's.
    const auto [place, isNew] = mEntriesByFullName.emplace(drawing.atlas + "/" + name, entry);
    if (!isNew) {
        throw Fault("{}: \"{}\" is already drawn in {}", drawing.path.string(), name,
                    place->second.drawing->path.string());
    }
}

pugi::xml_node ArtLibrary::Resolve(const std::string& id, pugi::xml_node from) const {
    const Drawing& drawing = *mDrawingsByRoot.at(from.root());
    if (const auto [first, last] = drawing.elementsById.equal_range(id); first != last) {
        const auto distance = [&](const auto& candidate) { return StepsToCommonAncestor(from, candidate.second); };
        // Among equally near candidates min_element takes the first, which is the earliest in the
        // file.
        return std::ranges::min_element(first, last, {}, distance)->second;
    }
    if (const auto shared = mSharedElements.find(id); shared != mSharedElements.end()) return shared->second;
    // An id such as "common/star" is found by the last form. With an empty atlas the first form is
    // "/id", which is how textures are filed.
    for (const std::string& fullName : {drawing.atlas + "/" + id, fmt::format("{}/{}", kCommonAtlas, id), id}) {
        if (const auto found = mEntriesByFullName.find(fullName); found != mEntriesByFullName.end()) {
            return found->second.element;
        }
    }
    throw Fault("nothing is called \"#{}\"", id);
}

std::vector<Picture> ArtLibrary::MakePictures() const {
    // Sized beforehand so that every task writes to its own slot and the order of the entries is
    // kept, whichever task ends first.
    std::vector<Picture> pictures(mEntries.size());
    ParallelFor(pictures.size(), [&](size_t i) {
        const Entry& entry = mEntries[i];
        pictures[i] = Blaming(entry.drawing->path.string() + ": " + entry.name, [&] { return MakePicture(entry); });
    });
    return pictures;
}

Picture ArtLibrary::MakePicture(const Entry& entry) const {
    const pugi::xml_node element = entry.element;
    if (!element.attribute("width") || !element.attribute("height")) throw Fault("needs a width and a height");
    const double density = ToNumber(Setting(element, "data-density", kDefaultDensity));

    Picture picture;
    picture.atlas = entry.drawing->atlas;
    picture.name = entry.name;
    picture.file = entry.file;
    picture.source = entry.drawing->path;
    picture.size = {ToNumber(element.attribute("width").value()), ToNumber(element.attribute("height").value())};
    picture.pixelWidth = ToPixels(picture.size[0], density);
    picture.pixelHeight = ToPixels(picture.size[1], density);
    picture.border = ReadBorder(element, picture.size);
    picture.svg = Flatten(element, *this);
    // Changes with the drawing revision, the pixel size or the flattened SVG. A new density alone
    // is enough if it alters the number of pixels.
    picture.fingerprint =
        Digest(fmt::format("{} {} {} {}", kDrawingRevision, picture.pixelWidth, picture.pixelHeight, picture.svg));
    return picture;
}

}  // namespace lune::bake
