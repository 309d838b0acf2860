/*
 * Reads a particle file into emitters that are ready to play. The root gives the scale and a
 * default atlas, and its children are read one by one, with sprites looked up and ranges and
 * curves parsed. Settings that would leave the player nothing to pick from, or make it divide by
 * zero, are refused here, so it does not test for them again.
 */
#include "engine/animation/particle_effect.h"

#include "engine/animation/data_element.h"
#include "engine/animation/motion_reader.h"
#include "engine/base/text.h"

namespace lune {
namespace {

// "2..5" gives 2 and 5, and a lone "3" gives 3 for both ends, which leaves nothing to chance.
Emitter::Range ReadRange(std::string_view text) {
    const size_t dots = text.find("..");
    if (dots == std::string_view::npos) return {ParseFloat(text), ParseFloat(text)};
    return {ParseFloat(text.substr(0, dots)), ParseFloat(text.substr(dots + 2))};
}

Emitter ReadEmitter(const DataElement& element, std::string_view atlas) {
    element.Allow(
        "sprite atlas additive color burst rate delay duration loop at area radius direction speed gravity drag "
        "life size angle spin align trail grow fade");
    Emitter emitter;
    for (std::string_view sprite : WordViews(element.Required("sprite"))) {
        // An emitter's own atlas goes before the file's.
        emitter.sprites.push_back(element.FindSprite(sprite, element.Text("atlas", atlas)));
    }
    emitter.additive = element.Flag("additive");
    emitter.burst = static_cast<int>(element.Number("burst"));
    emitter.rate = element.Number("rate");
    emitter.delay = element.Number("delay");
    emitter.duration = element.Number("duration", 1);
    emitter.loop = element.Flag("loop");
    emitter.position = element.Pair("at");
    emitter.area = element.Pair("area");
    emitter.gravity = element.Pair("gravity");
    emitter.drag = element.Number("drag");
    emitter.align = element.Flag("align");
    emitter.trail = element.Flag("trail");
    // The parsers inside know nothing of the element, so Guard stands between them and the caller.
    element.Guard([&] {
        for (std::string_view color : WordViews(element.Text("color", "#ffffff")))
            emitter.colors.push_back(ReadColor(color));
        emitter.radius = ReadRange(element.Text("radius", "0"));
        emitter.direction = ReadRange(element.Text("direction", "0..360"));
        emitter.speed = ReadRange(element.Text("speed", "0"));
        emitter.life = ReadRange(element.Text("life", "1"));
        // A size of 0 stands for the sprite's own width, which Particles::Spawn fills in.
        emitter.size = ReadRange(element.Text("size", "0"));
        emitter.angle = ReadRange(element.Text("angle", "0"));
        emitter.spin = ReadRange(element.Text("spin", "0"));
        emitter.grow = ReadUnitCurve(element.Text("grow", "1"));
        // Full strength for the first half of the life, then down to 0 at its end.
        emitter.fade = ReadUnitCurve(element.Text("fade", "1 1 0"));
    });
    // The player picks with a remainder by the list's size, so an empty list would divide by zero.
    if (emitter.sprites.empty() || emitter.colors.empty()) element.Fail("an emitter needs a sprite and a colour");
    // The count of bursts is found by dividing by the duration.
    if (emitter.duration <= 0) element.Fail("the duration must be above 0");
    return emitter;
}

}  // namespace

ParticleEffect ParticleEffect::Read(const DataElement& root) {
    root.Allow("atlas scale");
    ParticleEffect effect;
    effect.scale = root.Pair("scale", {1, 1});
    for (const DataElement& child : root.Children()) {
        if (child.Tag() != "emitter") child.FailAsMisplaced();
        effect.emitters.push_back(ReadEmitter(child, root.Text("atlas")));
    }
    return effect;
}

}  // namespace lune
