/*
 * Gives Matrix a 2 x 2 shape and products with plane vectors. The static functions accept a plain
 * Matrix, which lets Matrix itself call them for its two-row cases.
 */
#pragma once

#include "math/algebra/matrix.h"

namespace Orvane::Programming::Math {

class Matrix2 : public Matrix {
public:
    static const Matrix2 zero;
    static const Matrix2 identity;

    // Of the top left 2 x 2 entries of any matrix.
    static float Determinant(const Matrix& m);
    static std::vector<float> EigenValues(const Matrix& m);
    static std::optional<Matrix2> Inverse(const Matrix& m);

    Matrix2() : Matrix(2) {}
    explicit Matrix2(float value) : Matrix(2, value) {}
    explicit Matrix2(Values values) : Matrix(2, std::move(values)) {}

    using Matrix::Determinant;
    using Matrix::EigenValues;
    using Matrix::operator*;
    // Hides the inherited Inverse, so that the result stays a Matrix2.
    std::optional<Matrix2> Inverse() const { return Inverse(*this); }
    Vector2 operator*(Vector2 v) const;
};

}  // namespace Orvane::Programming::Math
