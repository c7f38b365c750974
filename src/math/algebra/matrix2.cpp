/*
 * Applies the closed formulas for 2 x 2 matrices to the top left entries of a matrix.
 */
#include "math/algebra/matrix2.h"

#include "math/algebra/equation_solver.h"

namespace Orvane::Programming::Math {

const Matrix2 Matrix2::zero;
const Matrix2 Matrix2::identity({{1, 0}, {0, 1}});

float Matrix2::Determinant(const Matrix& m) {
    return m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
}

std::vector<float> Matrix2::EigenValues(const Matrix& m) {
    // These are the roots of x^2 - trace x + determinant: {{2, 1}, {1, 2}} gives x^2 - 4x + 3, so
    // 1 and 3. Complex roots leave the list empty.
    return EquationSolver::SolveSecondDegree(1.0f, -(m(0, 0) + m(1, 1)), Determinant(m));
}

std::optional<Matrix2> Matrix2::Inverse(const Matrix& m) {
    const float determinant = Determinant(m);
    if (determinant == 0.0f) return std::nullopt;
    // {{4, 2}, {1, 1}} has determinant 2 and becomes {{0.5, -1}, {-0.5, 2}}.
    Matrix2 inverse({{m(1, 1), -m(0, 1)}, {-m(1, 0), m(0, 0)}});
    inverse.DivideInPlace(determinant);
    return inverse;
}

Vector2 Matrix2::operator*(Vector2 v) const {
    const Matrix& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y, m(1, 0) * v.x + m(1, 1) * v.y};
}

}  // namespace Orvane::Programming::Math
