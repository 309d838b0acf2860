/*
 * Parses the text of an animation element into motions. The body is split into statements, which a
 * builder goes through twice: first to measure how long the motion is, then to add its timelines,
 * whose times may depend on that length. A statement either lists keys for some targets or takes
 * over an earlier motion with "use". The finished motion is copied for each of the element's
 * names, and later elements can then use it.
 */
#include "engine/animation/motion_reader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/animation/data_element.h"
#include "engine/base/text.h"

namespace lune {
namespace {

using Tokens = std::span<const std::string_view>;
using ValueReader = std::function<float(std::string_view)>;

// Linear keys for one cycle of a wave. With 32 they lie 11.25 degrees apart, close enough for
// straight pieces to pass for a sine.
constexpr int kKeysPerWave = 32;

/// A property as it is written, which may stand for several neighbouring ones.
struct PropertyName {
    std::string_view name;
    Property first;
    int count;
};

// The groups rely on the order of Property: "color" starts at Red and counts on through Green and
// Blue, "move" from X to Y. Reordering the enum would send their parts to the wrong channels.
constexpr PropertyName kProperties[] = {
    {"x", Property::X, 1},          {"y", Property::Y, 1},         {"move", Property::X, 2},
    {"angle", Property::Angle, 1},  {"sx", Property::ScaleX, 1},   {"sy", Property::ScaleY, 1},
    {"scale", Property::ScaleX, 2}, {"alpha", Property::Alpha, 1}, {"color", Property::Red, 3},
    {"show", Property::Show, 1},
};

struct Statement {
    int line = 0;  ///< Counted from the start of the element's text.
    std::vector<std::string_view> tokens;
};

// The tokens are views into the text, which has to outlive the statements.
std::vector<Statement> SplitStatements(std::string_view text) {
    std::vector<Statement> statements;
    // Blank rows count too, so that the number given with an error fits the element's text.
    for (int line = 0; !text.empty(); ++line) {
        const auto [row, below] = CutAt(text, '\n');
        // A remark needs the space after its "#", which leaves a colour such as #ffffff alone.
        // Without a remark, find gives npos and substr keeps the whole row.
        for (std::string_view part : WordViews(row.substr(0, row.find("# ")), ";")) {
            if (auto tokens = WordViews(part); !tokens.empty()) statements.push_back({line, std::move(tokens)});
        }
        text = below;
    }
    return statements;
}

// With a length of 2, "50%" is 1 and "end" is 2; a plain number is taken as it stands.
float ReadTime(std::string_view text, float length) {
    if (text == "end") return length;
    if (text.ends_with('%')) return ParseFloat(text.substr(0, text.size() - 1)) / 100 * length;
    return ParseFloat(text);
}

// Samples a sine around the rest value. "wave 10 2" over a length of 1 makes 64 steps, and step 8,
// at time 0.125, is the first peak, 10 above rest. The phase counts in cycles, so 0.25 starts at
// the peak.
Curve ReadWave(Tokens numbers, float length, float rest, const ValueReader& readValue) {
    if (numbers.empty() || numbers.size() > 3) throw Error("a wave takes an amplitude, cycles and a phase");
    const float amplitude = readValue(numbers[0]);
    const float cycles = numbers.size() > 1 ? ParseFloat(numbers[1]) : 1;
    const float phase = numbers.size() > 2 ? ParseFloat(numbers[2]) : 0;
    // At least one step, since fewer than 1/32 of a cycle would round down to 0 and the share
    // below would divide by it.
    const int steps = std::max(1, static_cast<int>(cycles * kKeysPerWave));
    Curve curve;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float swing = std::sin(2 * std::numbers::pi_v<float> * (share * cycles + phase));
        curve.keys.push_back({share * length, rest + amplitude * swing, Easing::Linear});
    }
    return curve;
}

/// Stepped keys name pictures: they take no easing words, and the last bare one gets its share of the time too.
Curve ReadKeys(Tokens tokens, float length, float rest, bool stepped, const ValueReader& readValue) {
    if (!stepped && !tokens.empty() && tokens[0] == "wave") return ReadWave(tokens.subspan(1), length, rest, readValue);

    Curve curve;
    Easing easing = stepped ? Easing::Step : Easing::Smooth;
    size_t bareKeys = 0;
    for (std::string_view token : tokens) {
        if (const auto word = FindEasing(token); word && !stepped) {
            // Holds for the keys that follow, until another easing word.
            easing = *word;
        } else if (const auto [time, value] = CutAt(token, '='); !value.empty()) {
            curve.keys.push_back({ReadTime(time, length), readValue(value), easing});
        } else {
            // A bare key takes its number in the row as its time for now; the real time needs the
            // final count.
            curve.keys.push_back({static_cast<float>(bareKeys++), readValue(token), easing});
        }
    }
    if (curve.keys.empty()) throw Error("no keys");
    if (bareKeys > 0) {
        if (bareKeys != curve.keys.size()) throw Error("either all keys of a line have a time, or none");
        // Over a length of 3, three smooth keys fall at 0, 1.5 and 3, but three stepped ones at 0,
        // 1 and 2, which leaves the last picture a second as well. The lower bound of 1 keeps a
        // single smooth key from dividing by zero.
        const auto stretches = static_cast<float>(std::max<size_t>(1, stepped ? bareKeys : bareKeys - 1));
        for (Curve::Key& key : curve.keys) key.time = key.time / stretches * length;
    }
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) throw Error("the keys are not in order of time");
    // A row that begins late gets a key at rest at time 0, so it has a value from the start.
    if (curve.keys.front().time > 0) curve.keys.insert(curve.keys.begin(), Curve::Key{0, rest});
    return curve;
}

/// Builds one motion from its statements.
class MotionBuilder {
public:
    MotionBuilder(const MotionTargets& targets, std::span<const Motion> earlier)
        : mTargets(targets), mEarlier(earlier) {}

    /// Takes note of how long the statement makes a motion that declares no length.
    void Measure(Tokens tokens) {
        if (tokens[0] == "use") {
            // The first "use" decides the measured length, and key times then no longer matter.
            if (!mUsedLength) mUsedLength = Used(tokens).length;
            return;
        }
        for (std::string_view token : tokens.subspan(1)) {
            const auto [time, value] = CutAt(token, '=');
            // Read against a length of 0, "end" and percentages come to 0 and cannot lengthen the
            // motion. Bare keys have no time and are passed over, so a motion made of them alone
            // measures 0.
            if (!value.empty()) mLastKeyTime = std::max(mLastKeyTime, ReadTime(time, 0));
        }
    }
    float MeasuredLength() const { return mUsedLength.value_or(mLastKeyTime); }

    void Add(Tokens tokens, Motion& motion) const {
        if (tokens[0] == "use") return AddUsed(tokens, motion);

        const auto [names, written] = CutAt(tokens[0], '.');
        const auto* property = std::ranges::find(kProperties, written, &PropertyName::name);
        if (property == std::end(kProperties)) throw Error(fmt::format("'{}' is not TARGET.PROPERTY", tokens[0]));
        // "a,-b.angle 0 30" gives two timelines: a turns to 30 and b, if its rest is 0, to -30.
        for (std::string_view name : WordViews(names, ",")) {
            const bool mirrored = name.starts_with('-');
            const size_t target = mTargets.find(name.substr(mirrored ? 1 : 0), property->first);
            // The same tokens are read again for each part, and ReadValue picks that part's
            // component of the pair or colour.
            for (int part = 0; part < property->count; ++part) {
                Timeline line{target, static_cast<Property>(static_cast<int>(property->first) + part), {}};
                line.curve = ReadKeys(tokens.subspan(1), motion.length, Rest(line), line.property == Property::Show,
                                      [&](std::string_view text) { return ReadValue(text, line, part); });
                // A mirrored pair of limbs moves apart sideways but rises together.
                if (mirrored && (property->count == 1 || line.property == Property::X)) Amplify(line, -1);
                motion.timelines.push_back(std::move(line));
            }
        }
    }

private:
    float Rest(const Timeline& line) const { return mTargets.restValue(line.target, line.property); }

    float ReadValue(std::string_view text, const Timeline& line, int part) const {
        // Show has to be tested first, because it lies above Red in the enum and would be read as
        // a colour below.
        if (line.property == Property::Show) {
            if (text == "*") return Channels::kOwnAttachment;
            if (text == "-") return Channels::kNoAttachment;
            return static_cast<float>(mTargets.findAttachment(line.target, text));
        }
        if (line.property >= Property::Red) {
            const Color color = ReadColor(text);
            return std::array{color.r, color.g, color.b}[static_cast<size_t>(part)];
        }
        // A property written alone has part 0, so even a lone "y" takes its value from the pair's
        // x.
        const Vec2 pair = ReadPair(text);
        return part == 0 ? pair.x : pair.y;
    }

    // Scales the distance from rest, not the value. With a rest of 1, a key of 1.2 becomes 1.4 at
    // a gain of 2 and 0.8 at a gain of -1. Alpha, colours and pictures stay as they are.
    void Amplify(Timeline& line, float gain) const {
        if (line.property > Property::ScaleY) return;
        const float rest = Rest(line);
        for (Curve::Key& key : line.curve.keys) key.value = rest + (key.value - rest) * gain;
    }

    const Motion& Used(Tokens tokens) const {
        const std::string_view name = tokens.size() > 1 ? tokens[1] : "";
        const Motion* used = FindMotion(mEarlier, name);
        if (!used) throw Error(fmt::format("no earlier animation is named '{}'", name));
        return *used;
    }

    // Repeats the earlier motion's timelines within from..to. From 1 to 3 with 2 times, a motion
    // of length 0.5 gets a period of 1 and a stretch of 2, so its key at 0.25 lands at 1.5 and
    // again at 2.5.
    void AddUsed(Tokens tokens, Motion& motion) const {
        const Motion& used = Used(tokens);
        float from = 0;
        float to = motion.length;
        float times = 1;
        float gain = 1;
        bool reverse = false;
        for (std::string_view token : tokens.subspan(2)) {
            const auto [option, value] = CutAt(token, '=');
            if (option == "from") {
                from = ReadTime(value, motion.length);
            } else if (option == "to") {
                to = ReadTime(value, motion.length);
            } else if (option == "times") {
                times = ParseFloat(value);
            } else if (option == "gain") {
                gain = ParseFloat(value);
            } else if (token == "reverse") {
                reverse = true;
            } else {
                throw Error(fmt::format("'use' has no option '{}'", token));
            }
        }
        if (times < 1 || to < from) throw Error(fmt::format("'use' leaves no time for '{}'", used.name));

        const float period = (to - from) / times;
        // A motion of no length cannot be stretched; its keys then fall together at the start of
        // each round.
        const float stretch = used.length > 0 ? period / used.length : 0;
        for (const Timeline& source : used.timelines) {
            const Curve once = reverse ? source.curve.Reversed(used.length) : source.curve;
            Timeline line{source.target, source.property, {}};
            float latest = from;
            for (int round = 0; static_cast<float>(round) < times; ++round) {
                for (Curve::Key key : once.keys) {
                    // Keeps the keys in order: where rounding, or a key past the used length,
                    // would put one before its forerunner, it takes the forerunner's time.
                    key.time = latest =
                        std::max(latest, from + period * static_cast<float>(round) + key.time * stretch);
                    line.curve.keys.push_back(key);
                }
            }
            Amplify(line, gain);
            motion.timelines.push_back(std::move(line));
        }
    }

    const MotionTargets& mTargets;
    std::span<const Motion> mEarlier;
    std::optional<float> mUsedLength;
    float mLastKeyTime = 0;
};

}  // namespace

void ReadMotion(const DataElement& element, const MotionTargets& targets, std::vector<Motion>& motions) {
    element.Allow("name length loop");
    const std::vector<Statement> statements = SplitStatements(element.Body());
    MotionBuilder builder(targets, motions);
    for (const Statement& statement : statements) {
        element.Guard([&] { builder.Measure(statement.tokens); }, statement.line);
    }

    Motion motion;
    // Set before Add runs, which places bare keys, percentages and "end" by it. A written length
    // goes before the measured one.
    motion.length = element.Number("length", builder.MeasuredLength());
    motion.loops = element.Flag("loop");
    for (const Statement& statement : statements) {
        element.Guard([&] { builder.Add(statement.tokens, motion); }, statement.line);
    }

    // Appending waits until the builder is done, since it holds a span over these motions and
    // growth may move them. The test below also catches a name given twice in this element, as its
    // first copy is already in the list.
    for (std::string_view name : WordViews(element.Required("name"))) {
        if (FindMotion(motions, name)) element.Fail(fmt::format("a second animation is named '{}'", name));
        motion.name = name;
        motions.push_back(motion);
    }
}

// Bare keys spread over 0 to 1, so "1 1 0" has keys at 0, 0.5 and 1. A row whose first key comes
// later starts from 1.
Curve ReadUnitCurve(std::string_view keys) {
    return ReadKeys(WordViews(keys), 1, 1, false, [](std::string_view text) { return ParseFloat(text); });
}

}  // namespace lune
