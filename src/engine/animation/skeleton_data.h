#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/base/math.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"

namespace lune {

class DataElement;

/// A picture that a slot can show: a rigid quad, or a mesh that bends with several bones.
/// To change the picture and keep the shape, copy an attachment and replace its `region` and `material`.
struct Attachment {
    enum class Kind { Region, Mesh };

    struct Influence {
        size_t bone = 0;
        Vec2 position{0, 0};  ///< In that bone's space.
        float weight = 0;
    };
    struct Vertex {
        Vec2 uv{0, 0};  ///< From 0 to 1 across the region.
        std::array<Influence, 2> influences;
    };

    std::string name;
    Kind kind = Kind::Region;
    SpriteFrame region;
    MaterialPtr material;  ///< Null for the skeleton's own.
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> triangles;
};
using AttachmentPtr = std::shared_ptr<const Attachment>;

struct BoneData {
    std::string name;
    size_t parent = 0;  ///< Always an earlier bone. The root, which is bone 0, has none.
    Vec2 position{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    size_t bone = 0;
    std::string part;
    bool additive = false;
    std::vector<AttachmentPtr> attachments;
    AttachmentPtr shownAtRest;

    /// Raises an error when the slot has no such attachment.
    size_t AttachmentIndex(std::string_view attachment) const;
};

/// A skeleton file, shared by all the components that play it. Its poses list the bones first and then the slots.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< In drawing order.
    std::vector<Motion> motions;
    Pose rest;
    float mixSeconds = 0;

    static constexpr std::string_view kRootTag = "skeleton";
    static SkeletonData Read(const DataElement& root);

    std::optional<size_t> FindBone(std::string_view name) const;
    std::optional<size_t> FindSlot(std::string_view name) const;
};

}  // namespace lune
