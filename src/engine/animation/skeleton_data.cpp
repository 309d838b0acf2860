/*
 * Reads a skeleton file's element tree into flat tables: bones, slots in drawing order, motions
 * and the rest pose. A first walk over the tree adds bones at once but sets slots and animations
 * aside. Slots are then sorted by `z` and read, with their attachments laid out as weighted
 * vertices, and the motions come last. Bones and slots are named by index from then on, and the
 * rest pose lists the bones first, so a slot's entry is the bone count plus its own index. Bad
 * input ends the read with an error.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/animation/data_element.h"
#include "engine/animation/motion_reader.h"
#include "engine/base/text.h"

namespace lune {
namespace {

constexpr int kMaxGridCells = 32;

// Searches from the front, so the index is the item's place in its table, and the first match
// would win among equal names.
template <class Item>
std::optional<size_t> IndexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<size_t>(found - items.begin());
}

Affine ReadPlacement(const DataElement& element) {
    return Affine::From(element.Pair("at"), element.Number("angle"), element.Pair("scale", {1, 1}));
}

/// Turns the element tree of a skeleton file into its flat tables.
class SkeletonReader {
public:
    // Good for one call per reader, since the tables are moved out at the end.
    SkeletonData Read(const DataElement& root) {
        root.Allow("atlas scale mix");
        mAtlas = root.Text("atlas");
        mData.mixSeconds = root.Number("mix");
        // The root has to go in first: `AddBone` gives only the first bone a place without a
        // parent, and the elements directly under the file's root hang on bone 0.
        AddBone({.name = "root", .scale = root.Pair("scale", {1, 1})}, 1);
        ReadChildren(root, 0, "");

        // Meshes may name any bone and motions any slot, so each stage waits for the one before.
        std::ranges::stable_sort(mSlots, {}, [](const PendingSlot& slot) { return slot.element.Number("z"); });
        for (const PendingSlot& slot : mSlots) ReadSlot(slot);
        const MotionTargets targets{
            [this](std::string_view name, Property property) { return FindTarget(name, property); },
            [this](size_t target, Property property) { return mData.rest[target][property]; },
            [this](size_t target, std::string_view name) {
                return mData.slots[target - mData.bones.size()].AttachmentIndex(name);
            }};
        for (const DataElement& motion : mMotions) ReadMotion(motion, targets, mData.motions);
        return std::move(mData);
    }

private:
    // A slot whose bone is settled but whose pictures are not read yet. The element may be a
    // `bone` tag that carries its own sprite.
    struct PendingSlot {
        DataElement element;
        size_t bone;
        std::string part;
    };
    /// The stretch of a bone that pulls on the vertices of a mesh, in the rest pose.
    struct Limb {
        size_t bone;
        Vec2 from;
        Vec2 to;
    };

    // Keeps `bones`, `rest` and `mRestPlaces` the same length. The parent must already be in the
    // tables, because its rest place is multiplied in here. No slot may have been read before, or
    // the bones' entries in `rest` would no longer be in front.
    void AddBone(BoneData bone, float alpha) {
        const Affine local = Affine::From(bone.position, bone.angle, bone.scale);
        mRestPlaces.push_back(mData.bones.empty() ? local : mRestPlaces[bone.parent] * local);
        mData.bones.push_back(std::move(bone));
        mData.rest.emplace_back()[Property::Alpha] = alpha;
    }

    // Walks depth first, so a parent always gets a lower index than its children. `part` passes
    // down until an element names its own, and an animation may sit at any depth.
    void ReadChildren(const DataElement& parent, size_t bone, std::string_view part) {
        for (const DataElement& child : parent.Children()) {
            const std::string_view childPart = child.Text("part", part);
            if (child.Tag() == "bone") {
                ReadBone(child, bone, childPart);
            } else if (child.Tag() == "slot") {
                child.Allow("name at angle scale alpha part sprite size also show color additive z");
                mSlots.push_back({child, bone, std::string(childPart)});
            } else if (child.Tag() == "animation") {
                mMotions.push_back(child);
            } else {
                child.FailAsMisplaced();
            }
        }
    }

    void ReadBone(const DataElement& element, size_t parent, std::string_view part) {
        element.Allow("name at angle scale alpha part sprite size also show color additive z offset");
        const std::string name(element.Required("name"));
        // The root took the name "root" before this walk began, so no bone in the file can use it.
        if (mData.FindBone(name)) element.Fail(fmt::format("a second bone is named '{}'", name));
        const size_t index = mData.bones.size();
        AddBone({name, parent, element.Pair("at"), element.Number("angle"), element.Pair("scale", {1, 1})},
                element.Number("alpha", 1));
        // Such a bone doubles as a slot of the same name. It is queued before its children, so at
        // equal `z` it is drawn beneath them.
        if (element.Has("sprite")) mSlots.push_back({element, index, std::string(part)});
        ReadChildren(element, index, part);
    }

    void ReadSlot(const PendingSlot& pending) {
        const DataElement& element = pending.element;
        const bool isBone = element.Tag() == "bone";
        SlotData slot{
            std::string(element.Required("name")), pending.bone, pending.part, element.Flag("additive"), {}, {}};
        if (mData.FindSlot(slot.name)) element.Fail(fmt::format("a second slot is named '{}'", slot.name));

        // On a bone, `at`, `angle` and `scale` have already gone into the bone itself, so only
        // `offset` moves its picture. A real slot has no bone of its own and uses them here.
        const Affine place = isBone ? Affine::From(element.Pair("offset"), 0, {1, 1}) : ReadPlacement(element);
        std::vector<std::string_view> shorthands = WordViews(element.Text("also"));
        // The `sprite` goes in front of the `also` list, which makes it attachment 0, the one
        // shown when `show` is absent.
        if (element.Has("sprite")) shorthands.insert(shorthands.begin(), element.Text("sprite"));
        for (std::string_view shorthand : shorthands) {
            // A word such as "open=eye2" names the attachment "open" and takes the sprite "eye2";
            // a plain "open" serves as both.
            const auto [name, sprite] = CutAt(shorthand, '=');
            Attachment region = Picture(element, name, sprite.empty() ? name : sprite);
            // A limb without length on the slot's own bone takes the full weight, so the picture
            // stays rigid.
            Shape(region, element, place, {{pending.bone, {0, 0}, {0, 0}}}, pending.bone);
            slot.attachments.push_back(std::make_shared<Attachment>(std::move(region)));
        }
        if (!isBone) {
            for (const DataElement& child : element.Children()) {
                slot.attachments.push_back(ReadAttachment(child, place, pending.bone));
            }
        }

        const std::string_view show = element.Text("show");
        // "-" leaves `shownAtRest` null, and so does a slot without attachments. Otherwise an
        // unknown name is an error.
        if (show != "-" && !slot.attachments.empty()) {
            element.Guard([&] { slot.shownAtRest = slot.attachments[show.empty() ? 0 : slot.AttachmentIndex(show)]; });
        }
        const Color color = element.Tint("color");
        Channels& rest = mData.rest.emplace_back();
        rest[Property::Red] = color.r;
        rest[Property::Green] = color.g;
        rest[Property::Blue] = color.b;
        // A bone's `alpha` is already in the bone's own rest entry, so it is left out here and not
        // counted twice. For a slot the two multiply: a colour alpha of 0.5 with `alpha` 0.5 rests
        // at 0.25.
        rest[Property::Alpha] = color.a * (isBone ? 1 : element.Number("alpha", 1));
        mData.slots.push_back(std::move(slot));
    }

    AttachmentPtr ReadAttachment(const DataElement& element, const Affine& slotPlace, size_t bone) const {
        const bool isMesh = element.Tag() == "mesh";
        if (!isMesh && element.Tag() != "region") element.FailAsMisplaced();
        element.Allow(isMesh ? "name sprite atlas at angle scale size grid bones"
                             : "name sprite atlas at angle scale size");
        const std::string_view sprite = element.Required("sprite");
        Attachment attachment = Picture(element, element.Text("name", sprite), sprite);
        attachment.kind = isMesh ? Attachment::Kind::Mesh : Attachment::Kind::Region;
        // The attachment's placement lies within the slot's, and together they lead into the space
        // of the slot's bone. A region may not have `bones`, so its only limb is that bone.
        Shape(attachment, element, slotPlace * ReadPlacement(element), ReadLimbs(element, bone), bone);
        return std::make_shared<Attachment>(std::move(attachment));
    }

    Attachment Picture(const DataElement& element, std::string_view name, std::string_view sprite) const {
        Attachment attachment;
        attachment.name = name;
        attachment.region = element.FindSprite(sprite, element.Text("atlas", mAtlas));
        return attachment;
    }

    /// A limb reaches to the next named bone that hangs on it; the last of a chain carries straight on.
    std::vector<Limb> ReadLimbs(const DataElement& element, size_t slotBone) const {
        std::vector<Limb> limbs;
        for (std::string_view name : WordViews(element.Text("bones", mData.bones[slotBone].name))) {
            const auto bone = mData.FindBone(name);
            if (!bone) element.Fail(fmt::format("no bone is named '{}'", name));
            const Vec2 origin = mRestPlaces[*bone].Apply(Vec2(0, 0));
            Limb limb{*bone, origin, origin};
            const auto parent = std::ranges::find(limbs, mData.bones[*bone].parent, &Limb::bone);
            if (parent != limbs.end()) {
                parent->to = origin;
                limb.to = origin + (origin - parent->from);
            }
            limbs.push_back(limb);
        }
        // Reached when `bones` is present but blank. `Bind` divides by the sum of the weights and
        // so needs at least one limb.
        if (limbs.empty()) element.Fail("a mesh needs a bone");
        return limbs;
    }

    /// Lays a grid of vertices over the picture; a region is a grid of one cell on one bone.
    void Shape(Attachment& attachment, const DataElement& element, const Affine& place, const std::vector<Limb>& limbs,
               size_t slotBone) const {
        const Vec2 size = element.Pair("size", attachment.region.size);
        const Vec2 grid = element.Pair("grid", {1, 1});
        // A fraction is cut off, and zero or less becomes one cell. At the upper limit there are
        // 33 * 33 = 1089 vertices, which fit the 16-bit indices.
        const int columns = std::clamp(static_cast<int>(grid.x), 1, kMaxGridCells);
        const int rows = std::clamp(static_cast<int>(grid.y), 1, kMaxGridCells);
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
                // The picture is centred on its origin: at size 100 by 50, uv (0, 0) lies at (-50,
                // -25) before `place` is applied.
                attachment.vertices.push_back({uv, Bind(place.Apply((uv - 0.5f) * size), slotBone, limbs)});
                // The last row and column only close the cells before them and start none.
                if (row == rows || column == columns) continue;
                // Each row holds `columns + 1` vertices. In a grid of 2 by 1, the second cell has
                // `low` 1 and `high` 4, which gives the triangles 1, 2, 5 and 1, 5, 4.
                const int low = row * (columns + 1) + column;
                const int high = low + columns + 1;
                for (int index : {low, low + 1, high + 1, low, high + 1, high}) {
                    attachment.triangles.push_back(static_cast<std::uint16_t>(index));
                }
            }
        }
    }

    /// Shares a point, given in the space of the slot's bone, between the two limbs nearest to it.
    std::array<Attachment::Influence, 2> Bind(Vec2 point, size_t slotBone, const std::vector<Limb>& limbs) const {
        // Distances are measured in the skeleton's rest space, where all limbs can be compared.
        const Vec2 atRest = mRestPlaces[slotBone].Apply(point);
        // Keeps the weights finite, and spreads a bend over some length on either side of a joint.
        const float softness = 12 * glm::length(mRestPlaces[0].Apply(Vec2(1, 0))) + 1e-3f;
        std::array<Attachment::Influence, 2> nearest{};
        for (const Limb& limb : limbs) {
            const Vec2 along = limb.to - limb.from;
            const float reach = glm::dot(along, along);
            // The nearest spot on the limb, from 0 at its start to 1 at its end. A limb of no
            // length would divide by zero, so it counts as its start.
            const float share = reach > 0 ? std::clamp(glm::dot(atRest - limb.from, along) / reach, 0.0f, 1.0f) : 0;
            const float distance = glm::distance(atRest, limb.from + along * share);
            const Vec2 local = limb.bone == slotBone ? point : mRestPlaces[limb.bone].Inverse().Apply(atRest);
            // With a root scale of 1 the softness is about 12: a point on the limb weighs 1, and
            // one 12 units away about 0.125. If those are the two nearest, they end up as roughly
            // 0.89 and 0.11.
            Attachment::Influence influence{limb.bone, local, std::pow(softness / (softness + distance), 3.0f)};
            // Keeps the two heaviest in falling order: a swapped-out influence moves on to compete
            // for the second place. With a single limb, the second keeps weight 0.
            for (auto& kept : nearest) {
                if (influence.weight > kept.weight) std::swap(influence, kept);
            }
        }
        const float total = nearest[0].weight + nearest[1].weight;
        for (auto& influence : nearest) influence.weight /= total;
        return nearest;
    }

    // `Alpha` is the one property both kinds have, and there a bone wins over a slot of the same
    // name. So for a bone with a sprite, alpha animates the bone, while properties past `Alpha` go
    // to its slot.
    size_t FindTarget(std::string_view name, Property property) const {
        const bool ofBones = property <= Property::Alpha;
        const bool ofSlots = property >= Property::Alpha;
        if (const auto bone = mData.FindBone(name); bone && ofBones) return *bone;
        if (const auto slot = mData.FindSlot(name); slot && ofSlots) return mData.bones.size() + *slot;
        throw Error(fmt::format("no {} is named '{}'", ofBones ? "bone" : "slot", name));
    }

    SkeletonData mData;
    std::string mAtlas;
    // Parallel to `mData.bones`; each leads from the bone's space to the skeleton's in the rest
    // pose, root scale included.
    std::vector<Affine> mRestPlaces;
    std::vector<PendingSlot> mSlots;
    std::vector<DataElement> mMotions;
};

}  // namespace

size_t SlotData::AttachmentIndex(std::string_view attachment) const {
    for (size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i]->name == attachment) return i;
    }
    throw Error(fmt::format("the slot '{}' has no attachment '{}'", name, attachment));
}

SkeletonData SkeletonData::Read(const DataElement& root) {
    return SkeletonReader().Read(root);
}

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}

std::optional<size_t> SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}

}  // namespace lune
