#pragma once

#include <vector>

#include "math/algebra/matrix.h"

namespace Orvane::Programming::Math::EquationSolver {

/// The real roots of a x^2 + b x + c; the smaller comes first when `a` is positive.
std::vector<float> SolveSecondDegree(float a, float b, float c);

struct LinearSolution {
    bool hasSolution = false;
    std::vector<float> solution;  ///< A free variable is 0, as all are when there is no solution.
};

/// `m` holds the coefficients and a last column of constants. It is reduced in place unless `useCopy`.
LinearSolution SolveLinearSystem(Matrix& m, bool useCopy = false);

}  // namespace Orvane::Programming::Math::EquationSolver
