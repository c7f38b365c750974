/*
 * Solves quadratics by their discriminant, and linear systems by reading the answer off the
 * reduced matrix.
 */
#include "math/algebra/equation_solver.h"

#include <stdexcept>

namespace Orvane::Programming::Math::EquationSolver {

// The roots are divided by 2a, so a must not be 0. For 1, -3, 2 the discriminant is 1 and the
// roots are 1 and 2.
std::vector<float> SolveSecondDegree(float a, float b, float c) {
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return {};
    if (discriminant == 0.0f) return {b / (-2.0f * a)};
    const float root = std::sqrt(discriminant);
    return {(-b - root) / (2.0f * a), (root - b) / (2.0f * a)};
}

LinearSolution SolveLinearSystem(Matrix& m, bool useCopy) {
    if (useCopy) {
        Matrix copy = m;
        return SolveLinearSystem(copy);
    }
    const int constants = m.ColumnCount() - 1;
    if (constants < 0) throw std::invalid_argument("A linear system needs a column of constants");

    const std::vector<int> pivotColumns = m.ApplyGaussianElimination().pivotIndices;
    // Pivot columns ascend, so checking the last is enough: a pivot among the constants means a
    // row that reads 0 = 1.
    LinearSolution result{pivotColumns.empty() || pivotColumns.back() != constants,
                          std::vector<float>(constants)};
    if (result.hasSolution) {
        for (int row = 0; row < std::ssize(pivotColumns); ++row) {
            // With the free variables at 0, a pivot row gives its variable's value directly.
            result.solution[pivotColumns[row]] = m(row, constants);
        }
    }
    return result;
}

}  // namespace Orvane::Programming::Math::EquationSolver
