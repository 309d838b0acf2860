/*
 * Moves tiles to the centre of the dish and back, or straight into each other's places. The
 * gathering shuffles call relabel while the tiles are together, between the trip in and the trip
 * home. The tasks take their arguments by value, since a coroutine may go on after its caller's
 * own objects are gone.
 */
#include "levels/logic/shuffles.h"

#include <array>

#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace lune {
namespace {

constexpr float kOvershoot = 8;
constexpr float kLargestTilt = 12;
constexpr float kFullTurn = 360;

/// Moves all tiles of a gathering along their own ways between home and the centre.
class Paths {
public:
    // Homes are read here, so this has to happen before a tile moves; later, a position on the way
    // would be taken for a home.
    explicit Paths(const Gathering& gathering) : mGathering(gathering) {
        for (const Ref<Node>& tile : gathering.tiles) mHomes.push_back(tile->LocalPosition());
    }

    /// `beyond` is how far the tiles go past the goal; a negative distance stops them short of it.
    void ToCentre(float seconds, float beyond = 0) const {
        for (std::size_t i = 0; i < mHomes.size(); ++i) {
            Tween::Move(mGathering.tiles[i], seconds, mGathering.centre + beyond * Inwards(i));
        }
    }

    void ToHome(float seconds, float beyond = 0) const {
        for (std::size_t i = 0; i < mHomes.size(); ++i) {
            // With home (100, 0), centre (0, 0) and a distance of 8, the goal is (108, 0), outside
            // home. ToCentre with the same distance ends at (-8, 0).
            Tween::Move(mGathering.tiles[i], seconds, mHomes[i] - beyond * Inwards(i));
        }
    }

private:
    Vec3 Inwards(std::size_t tile) const { return Normalized(mGathering.centre - mHomes[tile]); }

    // Held by reference, so the gathering must outlive this object; in the shuffles both live in
    // the same coroutine frame.
    const Gathering& mGathering;
    std::vector<Vec3> mHomes;
};

Task TiltAtRandom(std::vector<Ref<Node>> tiles, float seconds) {
    for (const Ref<Node>& tile : tiles)
        Tween::Rotate(tile, seconds, Random::Range(-kLargestTilt, kLargestTilt)).From(0);
    co_await Seconds(seconds);
}

}  // namespace

Task ShuffleWithJostle(Gathering gathering) {
    constexpr float kBeat = 0.1f;
    const Paths paths(gathering);
    for (int side : std::array{1, -1, 0}) {
        paths.ToCentre(kBeat, kOvershoot * static_cast<float>(side));
        co_await Seconds(kBeat);
    }
    gathering.relabel();
    paths.ToHome(kBeat, kOvershoot);
    // The trip takes one beat, and the tiles rest beyond their homes for the other two.
    co_await Seconds(3 * kBeat);
    paths.ToHome(kBeat);
    co_await Seconds(kBeat);
}

Task ShuffleWithPile(Gathering gathering) {
    const Paths paths(gathering);
    paths.ToCentre(0.12f);
    co_await Seconds(0.12f);
    // Straightened in the pile, because the closing tilt starts from angle 0.
    for (const Ref<Node>& tile : gathering.tiles) tile->SetLocalAngle(0);
    co_await Seconds(0.27f);
    gathering.relabel();
    paths.ToHome(0.13f, kOvershoot);
    co_await Seconds(0.28f);
    paths.ToHome(0.08f);
    co_await Seconds(0.11f);
    co_await TiltAtRandom(gathering.tiles, 0.2f);
}

Task ShuffleWithSpin(Gathering gathering) {
    const Paths paths(gathering);
    paths.ToCentre(0.2f);
    for (const Ref<Node>& tile : gathering.tiles) Tween::Rotate(tile, 0.4f, kFullTurn).From(0).Loop();
    co_await Seconds(0.24f);
    gathering.relabel();
    paths.ToHome(0.2f);
    co_await Seconds(0.21f);
    co_await TiltAtRandom(gathering.tiles, 0.25f);
}

Task ShuffleByTrading(std::vector<Ref<Node>> tiles, std::vector<int> places, bool withTurn) {
    constexpr float kSeconds = 0.4f;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        if (At(places, i) == i) continue;
        // The goals are read before the wait, so they are the places from before the trade. With
        // places {2, 0, 1}, tile 0 heads for tile 2's place and tile 1 for tile 0's.
        Tween::Move(At(tiles, i), kSeconds, At(tiles, At(places, i))->LocalPosition()).Ease(Easing::Out);
        if (withTurn) Tween::Rotate(At(tiles, i), kSeconds, kFullTurn).From(0);
    }
    co_await Seconds(kSeconds);
}

std::vector<int> MatchLetters(std::string_view letters, std::string order) {
    constexpr char kTaken = '\0';
    std::vector<int> places;
    for (const char letter : letters) {
        const std::size_t place = order.find(letter);
        places.push_back(place == std::string::npos ? -1 : static_cast<int>(place));
        // A used position is blanked so that a repeated letter takes the next one: "aba" in "baa"
        // gives 1, 0, 2. The letters must not contain the blank itself.
        if (place != std::string::npos) order[place] = kTaken;
    }
    return places;
}

}  // namespace lune
