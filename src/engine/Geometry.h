/*
 * Small value types for points, boxes, affine maps and colours. A Transform holds the images of
 * the two unit axes plus an offset; maps are chained with `*`, applied by calling them and
 * reversed with Undo. A Rect whose min isn't below its max on both axes counts as empty, and the
 * box operations build on that.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace brimvalo {

// Lengths are in canvas units, the units of the drawings, and y points up.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;

    float Length() const { return std::hypot(x, y); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The unit vector at that angle, anticlockwise from the right.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

struct Rect {
    Vec2 min, max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    // The upper edges are left out, so that a point on the seam of two adjoining boxes lies in
    // just one.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    constexpr Rect Overlap(const Rect& other) const {
        // Boxes that lie apart give a min above the max: 0 to 2 and 5 to 6 give 5 to 2. Check
        // IsEmpty before using the Size, which would be negative.
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    constexpr Rect Union(const Rect& other) const {
        // Empty boxes are passed over, so a running union can start from a default Rect without
        // drawing in the point 0,0.
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
};

constexpr Rect Box(float width, float height, Vec2 centre = {}) {
    return {centre - Vec2{width, height} / 2, centre + Vec2{width, height} / 2};
}

// Maps an object's own space into that of an ancestor, or into window pixels.
struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin;

    static Transform Of(Vec2 position, Vec2 scale, float degrees) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 Along(Vec2 v) const { return right * v.x + up * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Along(point); }

    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // The absolute values let turned and mirrored axes add to the size: a box of 4 by 2,
        // turned by 90 degrees, comes out as 2 by 4.
        return Box(std::abs(right.x * size.x) + std::abs(up.x * size.y),
                   std::abs(right.y * size.x) + std::abs(up.y * size.y), (*this)(rect.Centre()));
    }

    constexpr Transform operator*(const Transform& inner) const {
        // The inner map applies first. Its axes are directions and skip the offset; its origin is
        // a point and takes it.
        return {Along(inner.right), Along(inner.up), (*this)(inner.origin)};
    }

    constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }

    // The point that maps to `point`; the origin if all is scaled to nothing.
    constexpr Vec2 Undo(Vec2 point) const {
        const Vec2 d = point - origin;
        const float determinant = Determinant();
        if (determinant == 0) return {};
        // Cramer's rule. With both axes doubled and the origin at 10,10, the point 14,12 gives a
        // `d` of 4,2 and a determinant of 4, hence 8,4 / 4 = 2,1.
        return Vec2{d.x * up.y - d.y * up.x, right.x * d.y - right.y * d.x} / determinant;
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color Faded(float opacity) const {
        // Clamped before the cast, since a float beyond a byte's range has no defined conversion.
        // The cast rounds down: half of 255 is 127.
        return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * std::clamp(opacity, 0.f, 1.f))};
    }
};

constexpr Color Rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

} // namespace brimvalo
