/*
 * Checks the matrix types, the equation solvers and the integer rectangle against results worked
 * out by hand. Results that may carry rounding go through ExpectNear, while those that come out
 * exact are compared directly. The solver tests also pin down whether the matrix passed in is
 * reduced in place or left as it was.
 */
#include "engine/reflect/json.h"
#include "math/algebra/equation_solver.h"
#include "math/algebra/geometry.h"
#include "math/algebra/int_rect.h"
#include "math/algebra/matrix2.h"
#include "math/algebra/matrix3.h"
#include "support/engine_test.h"

namespace Orvane::Programming::Math {
namespace {

using testing::ElementsAre;

void ExpectNear(const Matrix& actual, const Matrix::Values& expected) {
    // The row count is asserted first because expected[i] is read without a check below. Pointwise
    // also fails on rows of different length, so the column count is covered too.
    ASSERT_EQ(actual.RowCount(), std::ssize(expected));
    for (int i = 0; i < actual.RowCount(); ++i) {
        EXPECT_THAT(actual.GetRow(i), testing::Pointwise(testing::FloatNear(1e-5f), expected[i]))
            << "row " << i;
    }
}

TEST(Matrices, DoArithmetic) {
    const Matrix a(2, 3, {{1, 2, 3}, {4, 5, 6}});
    ExpectNear(a * a.Transpose(), {{14, 32}, {32, 77}});
    // 3a - a + 2 is 2a + 2, and half of that is a + 1, so each cell grows by one.
    ExpectNear((a * 3 - a + Matrix(2, 3, 2.0f)) / 2, {{2, 3, 4}, {5, 6, 7}});
    EXPECT_THAT(a.GetColumn(1), ElementsAre(2, 5));
    EXPECT_EQ(a.GetClampedValue(1, 2), 6);
    // Row 2 does not exist. The answer is 0 and not the nearest cell, which would be 4.
    EXPECT_EQ(a.GetClampedValue(2, 0), 0);
    EXPECT_EQ(Matrix2({{1, 2}, {3, 4}}).Trace(), 5);
    EXPECT_EQ(Matrix2({{1, 2}, {3, 4}}) * Vector2(1, 10), Vector2(21, 43));
    // The point gets a third coordinate of 1 and becomes (6, 8, 2). Dividing by the last value
    // gives (3, 4).
    EXPECT_EQ(Matrix3({{1, 0, 4}, {0, 1, 6}, {0, 0, 2}}).TransformPoints({{2, 2}}).at(0), Vector2(3, 4));
    ExpectNear(Json::ReadRecord<Matrix>(Json::WriteRecord(a)), {{1, 2, 3}, {4, 5, 6}});
}

TEST(Matrices, RejectSizesThatDoNotFit) {
    const Matrix wide(2, 3);
    // The kind of exception tells the cause: invalid_argument for shapes that do not fit together,
    // out_of_range for reading a cell that is not there, and domain_error for a calculation that
    // does not support the size.
    EXPECT_THROW(wide + Matrix(2), std::invalid_argument);
    EXPECT_THROW(Matrix(2) - wide, std::invalid_argument);
    EXPECT_THROW(wide * wide, std::invalid_argument);
    EXPECT_THROW(Matrix(2, 2, {{1, 2}, {3}}), std::invalid_argument);
    EXPECT_THROW(Matrix(-1, 2), std::invalid_argument);
    EXPECT_THROW(wide(0, 3), std::out_of_range);
    EXPECT_THROW(Matrix3{wide}, std::out_of_range);
    EXPECT_THROW(Matrix(4).Determinant(), std::domain_error);
    EXPECT_THROW(Matrix(4).Inverse(), std::domain_error);
    EXPECT_THROW(Matrix3().EigenValues(), std::domain_error);
}

TEST(Matrices, InvertUnlessSingular) {
    const Matrix two(2, 2, {{2, 1}, {1, 2}});
    EXPECT_EQ(two.Determinant(), 3);
    // The eigenvalues solve x² - 4x + 3 = 0 and are expected in ascending order.
    EXPECT_THAT(two.EigenValues(), ElementsAre(1, 3));
    ExpectNear(two.Inverse().value(), {{2 / 3.0f, -1 / 3.0f}, {-1 / 3.0f, 2 / 3.0f}});

    const Matrix three(3, 3, {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}});
    EXPECT_EQ(three.Determinant(), 1);
    // Halving a matrix doubles its inverse, so these are twice the whole numbers that belong to
    // `three` itself.
    ExpectNear((three * 0.5f).Inverse().value(), {{-48, 36, 10}, {40, -30, -8}, {-10, 8, 2}});
    // A single number fills every cell, so the determinant is 1 - 1 = 0 and the result holds no
    // value.
    EXPECT_FALSE(Matrix2(1.0f).Inverse());
    EXPECT_FALSE(Matrix3::zero.Inverse());
}

TEST(Matrices, ConvertEulerAngles) {
    EXPECT_THAT(Matrix3::CreateFromEulerAnglesDeg(0, 0, 90) * Axis::RIGHT, IsNear(Axis::UP, 1e-6f));
    const Matrix3 rotation = Matrix3::CreateFromEulerAnglesDeg(20, -35, 110);
    EXPECT_THAT(rotation.GetEulerAnglesDegMaxPitch(), IsNear(Vector3(20, -35, 110), 1e-3f));
    // The same rotation has a second set of angles: 180 - 20 = 160, -35 + 180 = 145 and 110 - 180
    // = -70.
    EXPECT_THAT(rotation.GetEulerAnglesDeg()[1], IsNear(Vector3(160, 145, -70), 1e-3f));
}

TEST(Matrices, WriteThemselves) {
    EXPECT_EQ(Matrix2::identity.ToString(), "Matrix(2,2)\n(1,0,)\n(0,1,)\n");
    EXPECT_EQ((Matrix3::identity / 3).ToString(), "0.33,0,0\n0,0.33,0\n0,0,0.33");
    EXPECT_EQ((Matrix3::identity / 8).GetInstanciationString(),
              "Matrix3({{0.125f, 0.f, 0.f}, {0.f, 0.125f, 0.f}, {0.f, 0.f, 0.125f}})");
}

TEST(Solvers, FindRootsAndIntersections) {
    EXPECT_THAT(EquationSolver::SolveSecondDegree(2, -2, -12), ElementsAre(-2, 3));
    // A double root is listed once.
    EXPECT_THAT(EquationSolver::SolveSecondDegree(1, -4, 4), ElementsAre(2));
    EXPECT_THAT(EquationSolver::SolveSecondDegree(1, 0, 1), ElementsAre());
    // The plane comes first, as a point and a normal, then the line as a point and a direction.
    // Here 5 - 2t = 1 gives t = 2, hence (2, 1, 0).
    EXPECT_EQ(Geometry::GetLinePlaneIntersection({9, 1, 9}, Axis::UP, {0, 5, 0}, {1, -2, 0}),
              Vector3(2, 1, 0));
}

TEST(Solvers, SolveLinearSystems) {
    Matrix system(2, 3, {{1, 1, 3}, {1, -1, 1}});
    // With `true` the solver leaves the matrix alone, as the untouched 3 below shows. Without it
    // the matrix is reduced in place and ends with the solution in its last column.
    EXPECT_THAT(EquationSolver::SolveLinearSystem(system, true), testing::FieldsAre(true, ElementsAre(2, 1)));
    EXPECT_EQ(system(0, 2), 3);
    EquationSolver::SolveLinearSystem(system);
    ExpectNear(system, {{1, 0, 2}, {0, 1, 1}});

    Matrix contradiction(2, 3, {{1, 1, 1}, {1, 1, 2}});
    EXPECT_THAT(EquationSolver::SolveLinearSystem(contradiction),
                testing::FieldsAre(false, ElementsAre(0, 0)));

    // The first column is all zeros, so that unknown is free and is set to 0. The second row gives
    // -4y = -8, so y = 2, and the first then gives z = 3.
    Matrix withFreeVariable(2, 4, {{0, 1, 1, 5}, {0, -4, 0, -8}});
    EXPECT_THAT(EquationSolver::SolveLinearSystem(withFreeVariable, true).solution, ElementsAre(0, 2, 3));
    // The pivots lie in columns 1 and 2. In column 1 the row with -4 is taken before the one with
    // 1, as its absolute value is larger.
    EXPECT_THAT(withFreeVariable.ApplyGaussianElimination(),
                testing::FieldsAre(ElementsAre(1, 2), ElementsAre(-4, 1)));
}

TEST(IntRects, HaveInclusiveMaxima) {
    IntRect rect{0, 0, 10, 10};
    // Ten cells from 0 have 9 as their last one, and (0 + 9) / 2 rounds down to 4.
    EXPECT_EQ(rect.Center(), Vector2Int(4, 4));
    EXPECT_TRUE(rect.Contains(9, 5));
    EXPECT_FALSE(rect.Contains(10, 5));
    EXPECT_EQ(rect.Intersect({9, 0, 10, 10}), (IntRect{9, 0, 1, 10}));
    EXPECT_EQ(rect.Intersect({10, 0, 5, 5}), IntRect::EmptyRect);
    // The second rectangle spans -2 to 0 and 5 to 11, so together they span -2 to 9 and 0 to 11,
    // which is 12 each way.
    EXPECT_EQ(rect.Union({-2, 5, 3, 7}), (IntRect{-2, 0, 12, 12}));
    rect.Translate({1, -2});
    EXPECT_EQ(rect.ToString(), "Rect: 1,-2 | 10,10");
}

}  // namespace
}  // namespace Orvane::Programming::Math
