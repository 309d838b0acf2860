/*
 * Puts a new texture in a slot by replacing its attachment with an altered copy; the two public
 * ways in differ just in the kind of attachment they ask for.
 */
#include "ui/widgets/spine_helper.h"

#include "engine/animation/skeleton.h"

namespace lune {
namespace {

MaterialPtr Reskin(Slot* slot, Attachment::Kind kind, const TexturePtr& texture) {
    if (!slot || !texture || !slot->GetAttachment() || slot->GetAttachment()->kind != kind) return nullptr;
    // The copy keeps the fields not set below, and so the old shape, while the original stays
    // unchanged for others that hold it.
    const auto attachment = std::make_shared<Attachment>(*slot->GetAttachment());
    attachment->region = QZVSpineHelper::CreateRegion(texture);
    attachment->material = std::make_shared<Material>(FindShader("Sprites/Default"), texture);
    slot->SetAttachment(attachment);
    return attachment->material;
}

}  // namespace

MaterialPtr QZVSpineHelper::CreateRegionAttachmentByTexture(Slot* slot, const TexturePtr& texture) {
    return Reskin(slot, Attachment::Kind::Region, texture);
}

MaterialPtr QZVSpineHelper::CreateMeshAttachmentByTexture(Slot* slot, const TexturePtr& texture) {
    return Reskin(slot, Attachment::Kind::Mesh, texture);
}

SpriteFrame QZVSpineHelper::CreateRegion(const TexturePtr& texture) {
    // The corners 0,0 and 1,1 span the full texture.
    return {.texture = texture, .uv = {{0, 0}, {1, 1}}, .size = texture->Size()};
}

}  // namespace lune
