/*
 * Implements 3 x 3 matrices in their three uses: plain algebra, transforms of plane points, and
 * rotations in space. Rotations are built from three angles and taken apart again by reading the
 * same entries, so the two directions must keep the same order of axes and the same signs. In a
 * vector of angles x, y and z hold theta, psi and phi, which turn about the y, x and z axes. Both
 * text forms share JoinEntries.
 */
#include "math/algebra/matrix3.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/number_formatting.h"

namespace Orvane::Programming::Math {
namespace {

std::string JoinEntries(const Matrix3& m, std::string_view betweenValues, std::string_view betweenRows,
                        FunctionRef<std::string(float)> write) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += betweenRows;
        text += fmt::format("{1}{0}{2}{0}{3}", betweenValues, write(m(i, 0)), write(m(i, 1)), write(m(i, 2)));
    }
    return text;
}

}  // namespace

const Matrix3 Matrix3::zero;
const Matrix3 Matrix3::identity({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});

// Starting from Matrix3() provides the 3 x 3 storage written to below. A source with fewer rows or
// columns throws std::out_of_range.
Matrix3::Matrix3(const Matrix& m) : Matrix3() {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) (*this)(i, j) = m(i, j);
    }
}

float Matrix3::Determinant(const Matrix& m) {
    return m(0, 0) * m(1, 1) * m(2, 2) + m(0, 1) * m(1, 2) * m(2, 0) + m(0, 2) * m(1, 0) * m(2, 1) -
           m(0, 2) * m(1, 1) * m(2, 0) - m(0, 0) * m(1, 2) * m(2, 1) - m(1, 0) * m(0, 1) * m(2, 2);
}

std::optional<Matrix3> Matrix3::Inverse(const Matrix& m) {
    const float determinant = Determinant(m);
    if (determinant == 0.0f) return std::nullopt;

    Matrix3 adjugate;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Taking the other rows and columns in cyclic order gives each cofactor its sign.
            const auto beyond = [&](int rows, int columns) { return m((i + rows) % 3, (j + columns) % 3); };
            // Writing to (j, i) transposes the cofactors. For i = 0, j = 1 this is m12 * m20 - m10
            // * m22, the minor with its sign already turned.
            adjugate(j, i) = beyond(1, 1) * beyond(2, 2) - beyond(1, 2) * beyond(2, 1);
        }
    }
    return adjugate / determinant;
}

Matrix3 Matrix3::CreateFromEulerAnglesRad(float theta, float psi, float phi) {
    const Matrix3 aboutX({{1, 0, 0}, {0, std::cos(psi), -std::sin(psi)}, {0, std::sin(psi), std::cos(psi)}});
    const Matrix3 aboutY(
        {{std::cos(theta), 0, std::sin(theta)}, {0, 1, 0}, {-std::sin(theta), 0, std::cos(theta)}});
    const Matrix3 aboutZ({{std::cos(phi), -std::sin(phi), 0}, {std::sin(phi), std::cos(phi), 0}, {0, 0, 1}});
    // Applied to a column vector, the rightmost factor acts first: about x, then y, then z.
    return aboutZ * aboutY * aboutX;
}

Matrix3 Matrix3::CreateFromEulerAnglesDeg(float theta, float psi, float phi) {
    const Vector3 radians = Vector3(theta, psi, phi) * DEGREES_TO_RADIANS;
    return CreateFromEulerAnglesRad(radians.x, radians.y, radians.z);
}

Vector3 Matrix3::operator*(Vector3 v) const {
    const auto row = [&](int i) { return Vector3((*this)(i, 0), (*this)(i, 1), (*this)(i, 2)); };
    return {glm::dot(row(0), v), glm::dot(row(1), v), glm::dot(row(2), v)};
}

Vector2 Matrix3::TransformPoint(Vector2 point, float z) const {
    // The third coordinate lets the last column act as a shift: with (5, 7, 1) there, an identity
    // elsewhere moves (2, 3) to (7, 10). Dividing by v.z returns to the plane.
    const Vector3 v = *this * Vector3(point, z);
    return Vector2(v) / v.z;
}

std::vector<Vector2> Matrix3::TransformPoints(std::vector<Vector2> points, float z) const {
    for (Vector2& point : points) point = TransformPoint(point, z);
    return points;
}

std::array<Vector3, 2> Matrix3::GetEulerAnglesRad() const {
    const Matrix& m = *this;
    const auto tripleFor = [&](float theta) {
        const float cosine = std::cos(theta);
        if (cosine == 0.0f) throw std::domain_error("Nope");
        // The other entries read here are products with cos(theta). Dividing by it restores their
        // signs, which atan2 needs to find the quadrant, and is why a cosine of 0 is refused.
        return Vector3(theta, std::atan2(m(2, 1) / cosine, m(2, 2) / cosine),
                       std::atan2(m(1, 0) / cosine, m(0, 0) / cosine));
    };
    // Entry (2, 0) is -sin(theta), so asin gives -theta. The sine is the same for theta and PI -
    // theta, which makes the two triples: 0.5 pairs with about 2.64.
    const float angle = std::asin(m(2, 0));
    return {tripleFor(-angle), tripleFor(angle + PI)};
}

std::array<Vector3, 2> Matrix3::GetEulerAnglesDeg() const {
    const auto [first, second] = GetEulerAnglesRad();
    return {first * RADIANS_TO_DEGREES, second * RADIANS_TO_DEGREES};
}

Vector3 Matrix3::GetEulerAnglesRadMaxPitch() const {
    const auto [first, second] = GetEulerAnglesRad();
    // The first theta is a negated asin, which lies within a quarter turn.
    return std::abs(first.x) <= PI / 2.0f ? first : second;
}

std::string Matrix3::ToString() const {
    return JoinEntries(*this, ",", "\n", [](float value) { return FormatNumber(value, "0.##"); });
}

std::string Matrix3::GetInstanciationString() const {
    const auto literal = [](float value) {
        const std::string digits = FormatNumber(value, "0.#######", NumberFormat());
        // A C++ float literal needs a point before its suffix: 2 becomes 2.f, while 0.5 becomes
        // 0.5f.
        return digits + (digits.find('.') == std::string::npos ? ".f" : "f");
    };
    return "Matrix3({{" + JoinEntries(*this, ", ", "}, {", literal) + "}})";
}

}  // namespace Orvane::Programming::Math
