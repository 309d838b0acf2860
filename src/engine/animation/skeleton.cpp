/*
 * Plays the motions of a skeleton file and draws its slots. The calls that start, queue or ask
 * about motions go through Loaded, which creates the instance on first use. OnUpdate advances the
 * tracks, and Draw takes their pose, places the bones and then draws the slots in the order of the
 * data. A pose is one list, with the bones first and the slots after them.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/data_element.h"
#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(Skeleton) {
    type.Field("file", &Self::mFile).Field("play", &Self::mFirstAnimation).Field("loop", &Self::mLoopsFirst);
    type.Field("part", &Self::mPart);
}

// Const, so that queries can load too. The data is shared, while tracks and slots belong to this
// component, so changing an attachment here leaves other skeletons of the same file alone.
Skeleton::Instance& Skeleton::Loaded() const {
    if (!mInstance) {
        const auto& data = LoadAnimationFile<SkeletonData>(mFile);
        mInstance.emplace(data, AnimationTracks(data.rest), std::vector<Slot>(data.slots.begin(), data.slots.end()));
    }
    return *mInstance;
}

const Motion& Skeleton::Find(std::string_view name) const {
    const Motion* motion = FindMotion(Loaded().data.motions, name);
    if (!motion) throw Error(fmt::format("the skeleton '{}' has no animation '{}'", mFile, name));
    return *motion;
}

void Skeleton::Play(int track, std::string_view name, bool loop) {
    Loaded().tracks.Play(track, &Find(name), loop, Loaded().data.mixSeconds);
}

void Skeleton::Queue(int track, std::string_view name, bool loop, float delay) {
    Loaded().tracks.Queue(track, Find(name), loop, delay, Loaded().data.mixSeconds);
}

void Skeleton::ClearTrack(int track, float mixSeconds) {
    // A track without a motion holds null, which CurrentAnimation turns into an empty name.
    Loaded().tracks.Play(track, nullptr, false, mixSeconds);
}

std::string_view Skeleton::CurrentAnimation(int track) const {
    const Motion* motion = Loaded().tracks.Current(track);
    return motion ? motion->name : std::string_view();
}

bool Skeleton::IsPlaying(int track) const {
    return Loaded().tracks.IsRunning(track);
}

// Sets the slot's own attachment, which is seen while the pose has kOwnAttachment there; a motion
// that keys Show goes before it. An empty name leaves the slot bare.
void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = Loaded().data.FindSlot(slot);
    if (!index) throw Error(fmt::format("the skeleton '{}' has no slot '{}'", mFile, slot));
    const SlotData& data = Loaded().data.slots[*index];
    Loaded().slots[*index].SetAttachment(attachment.empty() ? nullptr
                                                            : data.attachments[data.AttachmentIndex(attachment)]);
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const auto index = Loaded().data.FindSlot(name);
    return index ? &Loaded().slots[*index] : nullptr;
}

void Skeleton::OnCreate() {
    Renderer::OnCreate();
    // What the game asked for while the node was still hidden goes before the template's choice.
    if (HasData() && !Loaded().tracks.Current(0) && !mFirstAnimation.empty()) Play(0, mFirstAnimation, mLoopsFirst);
}

void Skeleton::OnUpdate() {
    // Does not load: a skeleton that nobody has asked to play has nothing to advance.
    if (!mInstance) return;
    mCompletions.clear();
    mInstance->tracks.Advance(Time::Delta(), mCompletions);
    if (!onComplete.HasListeners()) return;
    // Raised after Advance has finished, so a listener may start another motion without changing
    // the tracks in the middle of their step.
    for (const auto& [track, motion] : mCompletions) onComplete.Raise(track, motion->name);
}

void Skeleton::Draw(Painter& painter) {
    if (!mInstance) return;
    const SkeletonData& data = mInstance->data;
    const Pose& pose = mInstance->tracks.CurrentPose();
    PoseBones(pose);
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SlotData& slot = data.slots[i];
        if (!mPart.empty() && slot.part != mPart) continue;
        // With 10 bones, slot 3 has its state at index 13.
        const Channels& state = pose[data.bones.size() + i];
        const float show = state[Property::Show];
        const Attachment* attachment = nullptr;
        // From 0 up, the value is an index into the slot's attachments. kOwnAttachment takes what
        // the slot holds, and kNoAttachment matches neither test and leaves null, so nothing is
        // drawn.
        if (show == Channels::kOwnAttachment) attachment = mInstance->slots[i].GetAttachment().get();
        if (show >= 0) attachment = slot.attachments[static_cast<size_t>(show)].get();

        // Colour comes from the slot alone, but alpha is also multiplied by that of its bone, so
        // fading a bone fades what hangs on it.
        const Color color{state[Property::Red], state[Property::Green], state[Property::Blue],
                          Clamp01(state[Property::Alpha]) * mBones[slot.bone].alpha};
        if (attachment && color.a > 0)
            DrawAttachment(painter, *attachment, color, slot.additive ? Blend::Additive : Blend::Normal);
    }
}

void Skeleton::PoseBones(const Pose& pose) {
    const std::vector<BoneData>& bones = mInstance->data.bones;
    mBones.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Channels& state = pose[i];
        // Reads a result of this same loop, so a parent has to come before its children in the
        // data. Bone 0 is the root and its parent index is not used.
        const PosedBone parent = i == 0 ? PosedBone() : mBones[bones[i].parent];
        const Affine local = Affine::From(bones[i].position + state.Offset(), bones[i].angle + state[Property::Angle],
                                          bones[i].scale * state.Scale());
        // Alpha is passed down like the transform: a bone at 0.5 under a parent at 0.5 ends at
        // 0.25.
        mBones[i] = {parent.place * local, parent.alpha * Clamp01(state[Property::Alpha])};
    }
}

void Skeleton::DrawAttachment(Painter& painter, const Attachment& attachment, const Color& color, Blend blend) {
    const Rect& area = attachment.region.uv;
    mVertices.clear();
    for (const Attachment::Vertex& vertex : attachment.vertices) {
        // A vertex has its own local position for each bone that pulls it, and the placed results
        // are summed by weight. Halves of (0, 0) and (10, 0) give (5, 0). The weights have to add
        // up to 1, or the vertex is scaled towards or away from the origin.
        Vec2 position(0);
        for (const auto& [bone, local, weight] : vertex.influences)
            position += mBones[bone].place.Apply(local) * weight;
        // The vertex's uv runs from 0 to 1 within the region and is mapped to the region's part of
        // the texture.
        mVertices.push_back({position, area.min + vertex.uv * area.Size(), color});
    }
    // An attachment's own material goes before the component's.
    painter.Use(attachment.region.texture.get(), (attachment.material ? attachment.material : GetMaterial()).get(),
                blend);
    painter.DrawMesh(mVertices, attachment.triangles);
}

}  // namespace lune
