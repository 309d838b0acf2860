#include "engine/base/math.h"

#include <charconv>
#include <cstdint>

#include <glm/common.hpp>

namespace lune {
namespace {

float Determinant(const Affine& m) {
    return m.xAxis.x * m.yAxis.y - m.yAxis.x * m.xAxis.y;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) rgba = rgba << 8 | 0xff;
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Apply(const Rect& box) const {
    const Vec2 size = box.Size();
    return Rect::Around(Apply(box.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

bool Affine::IsFlat() const {
    // Far below any visible size, though a UI unit is only 1/682 of a world unit.
    constexpr float kSmallestArea = 1e-20f;
    return !(std::abs(Determinant(*this)) > kSmallestArea);
}

Affine Affine::Inverse() const {
    if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace lune
