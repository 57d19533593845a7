#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    static constexpr Vec2 zero() { return {0, 0}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect intersection(const Rect& o) const {
        float x0 = std::max(minX(), o.minX());
        float y0 = std::max(minY(), o.minY());
        float x1 = std::min(maxX(), o.maxX());
        float y1 = std::min(maxY(), o.maxY());
        if (x1 <= x0 || y1 <= y0)
            return Rect(x0, y0, 0, 0);
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    Rect unionWith(const Rect& o) const {
        float x0 = std::min(minX(), o.minX());
        float y0 = std::min(minY(), o.minY());
        float x1 = std::max(maxX(), o.maxX());
        float y1 = std::max(maxY(), o.maxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * other): applies other first, then this.
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False for transforms that collapse the plane (a zero scale, or one so small its determinant
    // underflows): nothing can be hit through them.
    bool isInvertible() const {
        float det = a * d - b * c;
        return std::isfinite(det) && det != 0.0f && std::isfinite(1.0f / det);
    }
    // Inverse, worked in double precision with every entry kept finite; a singular transform inverts to one
    // that maps everything to the origin, which keeps conversions finite instead of producing NaN.
    AffineTransform inverse() const {
        if (!isInvertible())
            return {0, 0, 0, 0, 0, 0};
        double det = double(a) * d - double(b) * c;
        return {clampToFloat(d / det),
                clampToFloat(-b / det),
                clampToFloat(-c / det),
                clampToFloat(a / det),
                clampToFloat((double(c) * ty - double(d) * tx) / det),
                clampToFloat((double(b) * tx - double(a) * ty) / det)};
    }
    // The point p maps from, solved in double precision: finite even where the inverse's entries are huge.
    Vec2 applyInverse(Vec2 p) const {
        if (!isInvertible())
            return Vec2::zero();
        double det = double(a) * d - double(b) * c;
        double qx = double(p.x) - tx;
        double qy = double(p.y) - ty;
        return {clampToFloat((d * qx - c * qy) / det), clampToFloat((a * qy - b * qx) / det)};
    }
    static float clampToFloat(double value) {
        if (std::isnan(value))
            return 0.0f;
        return static_cast<float>(std::clamp(value, -double(FLT_MAX), double(FLT_MAX)));
    }
    Rect applyToRect(const Rect& r) const {
        Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                     apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace engine
