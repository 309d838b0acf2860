#pragma once

#include "engine/render/atlas.h"
#include "engine/render/material.h"

namespace lune {

class Slot;

/// Shows a texture in a skeleton's slot, in the shape of the attachment that was there.
class QZVSpineHelper {
public:
    QZVSpineHelper() = delete;

    /// These give the new attachment's material. They change nothing, and give null, without a slot or a texture, or
    /// when the slot shows no attachment of that kind.
    static MaterialPtr CreateRegionAttachmentByTexture(Slot* slot, const TexturePtr& texture);
    static MaterialPtr CreateMeshAttachmentByTexture(Slot* slot, const TexturePtr& texture);

    /// The whole texture as an atlas region.
    static SpriteFrame CreateRegion(const TexturePtr& texture);
};

}  // namespace lune
