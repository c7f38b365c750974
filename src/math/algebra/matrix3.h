#pragma once

#include <array>

#include "math/algebra/matrix.h"

namespace Orvane::Programming::Math {

/// Also a homogeneous transform of the plane, or a rotation in space.
class Matrix3 : public Matrix {
public:
    static const Matrix3 zero;
    static const Matrix3 identity;

    // Of the top left 3 x 3 entries of any matrix.
    static float Determinant(const Matrix& m);
    static std::optional<Matrix3> Inverse(const Matrix& m);

    /// Rz(phi) * Ry(theta) * Rx(psi).
    static Matrix3 CreateFromEulerAnglesRad(float theta, float psi, float phi);
    static Matrix3 CreateFromEulerAnglesDeg(float theta, float psi, float phi);

    Matrix3() : Matrix(3) {}
    explicit Matrix3(float value) : Matrix(3, value) {}
    explicit Matrix3(Values values) : Matrix(3, std::move(values)) {}
    /// Copies the top left 3 x 3 entries.
    explicit Matrix3(const Matrix& m);

    using Matrix::Determinant;
    using Matrix::operator+;
    using Matrix::operator-;
    using Matrix::operator*;
    std::optional<Matrix3> Inverse() const { return Inverse(*this); }
    Matrix3 operator+(const Matrix3& other) const { return Matrix3(Matrix::operator+(other)); }
    Matrix3 operator-(const Matrix3& other) const { return Matrix3(Matrix::operator-(other)); }
    Matrix3 operator*(const Matrix3& other) const { return Matrix3(Matrix::operator*(other)); }
    Matrix3 operator*(float f) const { return Matrix3(Matrix::operator*(f)); }
    Matrix3 operator/(float f) const { return Matrix3(Matrix::operator/(f)); }
    Vector3 operator*(Vector3 v) const;

    Vector2 TransformPoint(Vector2 point, float z = 1.0f) const;
    std::vector<Vector2> TransformPoints(std::vector<Vector2> points, float z = 1.0f) const;

    // A rotation has two triples (theta, psi, phi).
    std::array<Vector3, 2> GetEulerAnglesRad() const;
    std::array<Vector3, 2> GetEulerAnglesDeg() const;
    // The one whose theta is a quarter turn at most.
    Vector3 GetEulerAnglesRadMaxPitch() const;
    Vector3 GetEulerAnglesDegMaxPitch() const { return GetEulerAnglesRadMaxPitch() * RADIANS_TO_DEGREES; }

    std::string ToString() const override;
    /// C++ source that makes this matrix.
    std::string GetInstanciationString() const;
};

}  // namespace Orvane::Programming::Math
