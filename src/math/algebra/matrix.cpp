/*
 * Implements dense matrix arithmetic over a vector of rows. Sums, products and transposes fill a
 * new matrix through Tabulate and leave their operands untouched, while the row operations change
 * the matrix itself and serve as the steps of ApplyGaussianElimination. Determinants, inverses and
 * eigenvalues are passed on to Matrix2 or Matrix3 according to size. The row and column counts are
 * stored beside the values, so the constructors check that the two agree.
 */
#include "math/algebra/matrix.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/number_formatting.h"
#include "math/algebra/matrix2.h"
#include "math/algebra/matrix3.h"

namespace Orvane::Programming::Math {
namespace {

std::string SizeOf(const Matrix& m) {
    return fmt::format("{} x {}", m.RowCount(), m.ColumnCount());
}

void RequireFit(bool fits, const Matrix& left, const Matrix& right) {
    if (!fits) {
        throw std::invalid_argument(
            fmt::format("Mismatched matrices: {} and {}", SizeOf(left), SizeOf(right)));
    }
}

// Being noreturn, it lets its callers end without returning a value.
[[noreturn]] void ThrowNotImplemented(std::string_view operation, const Matrix& m) {
    throw std::domain_error(fmt::format("{} is not implemented for a {} matrix", operation, SizeOf(m)));
}

}  // namespace

void Matrix::Reflect(Type<Matrix>& type) {
    type.Field("m_MatrixValues", &Matrix::m_MatrixValues);
    type.Field("m_RowCount", &Matrix::m_RowCount);
    type.Field("m_ColumnCount", &Matrix::m_ColumnCount);
}

Matrix::Matrix(int rows, int columns, float value) : m_RowCount(rows), m_ColumnCount(columns) {
    // Checked before assign, where a negative count would turn into a huge unsigned one.
    if (rows < 0 || columns < 0) throw std::invalid_argument("A matrix cannot be " + SizeOf(*this));
    m_MatrixValues.assign(rows, std::vector<float>(columns, value));
}

Matrix::Matrix(int rows, int columns, Values values)
    : m_MatrixValues(std::move(values)), m_RowCount(rows), m_ColumnCount(columns) {
    const auto isWhole = [&](const std::vector<float>& row) { return std::ssize(row) == columns; };
    // Without rows, all_of holds for whatever column count, so a negative one needs its own test.
    // A negative row count already differs from the size.
    if (std::ssize(m_MatrixValues) != rows || columns < 0 || !std::ranges::all_of(m_MatrixValues, isWhole)) {
        throw std::invalid_argument(fmt::format("The values do not make a {} matrix", SizeOf(*this)));
    }
}

Matrix Matrix::Tabulate(int rows, int columns, FunctionRef<float(int, int)> entry) {
    Matrix result(rows, columns);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) result(i, j) = entry(i, j);
    }
    return result;
}

float Matrix::GetClampedValue(int i, int j) const {
    return i >= 0 && i < m_RowCount && j >= 0 && j < m_ColumnCount ? (*this)(i, j) : 0.0f;
}

std::vector<float> Matrix::GetColumn(int j) const {
    std::vector<float> column;
    for (const std::vector<float>& row : m_MatrixValues) column.push_back(row.at(j));
    return column;
}

Matrix Matrix::operator+(const Matrix& other) const {
    RequireFit(m_RowCount == other.m_RowCount && m_ColumnCount == other.m_ColumnCount, *this, other);
    return Tabulate(m_RowCount, m_ColumnCount, [&](int i, int j) { return (*this)(i, j) + other(i, j); });
}

Matrix Matrix::operator*(const Matrix& other) const {
    // The inner sizes must match: 2 x 3 times 3 x 4 gives 2 x 4.
    RequireFit(m_ColumnCount == other.m_RowCount, *this, other);
    return Tabulate(m_RowCount, other.m_ColumnCount, [&](int i, int j) {
        float sum = 0.0f;
        for (int k = 0; k < m_ColumnCount; ++k) sum += (*this)(i, k) * other(k, j);
        return sum;
    });
}

Matrix Matrix::operator*(float f) const {
    return Tabulate(m_RowCount, m_ColumnCount, [&](int i, int j) { return (*this)(i, j) * f; });
}

Matrix Matrix::operator/(float f) const {
    return Tabulate(m_RowCount, m_ColumnCount, [&](int i, int j) { return (*this)(i, j) / f; });
}

void Matrix::DivideRowInPlace(int rowIndex, float f) {
    for (float& value : m_MatrixValues.at(rowIndex)) value /= f;
}

void Matrix::SwapRowsInPlace(int rowIndex1, int rowIndex2) {
    m_MatrixValues.at(rowIndex1).swap(m_MatrixValues.at(rowIndex2));
}

// The factor is a copy, so it keeps its value while the entry it was read from becomes 0.
void Matrix::SubstractRowInPlace(int rowDestinationIndex, int rowSourceIndex, float factor) {
    for (int j = 0; j < m_ColumnCount; ++j) {
        (*this)(rowDestinationIndex, j) -= (*this)(rowSourceIndex, j) * factor;
    }
}

// Each column either yields a pivot for the current row or is skipped. {{2, 4}, {1, 3}} takes
// pivot 2, which leaves {{1, 2}, {0, 1}}, then pivot 1, which leaves the identity; the result
// lists columns 0, 1 and values 2, 1.
Matrix::Pivots Matrix::ApplyGaussianElimination() {
    Matrix& m = *this;
    Pivots pivots;
    for (int row = 0, column = 0; row < m_RowCount && column < m_ColumnCount; ++column) {
        int largest = row;
        for (int i = row + 1; i < m_RowCount; ++i) {
            // Dividing by the largest magnitude limits how much rounding errors grow. On a tie the
            // upper row stays.
            if (std::abs(m(i, column)) > std::abs(m(largest, column))) largest = i;
        }
        const float pivot = m(largest, column);
        // An exact 0 here means that all entries from this row down are 0. The row is kept and
        // tried against the next column.
        if (pivot == 0.0f) continue;

        pivots.pivotIndices.push_back(column);
        pivots.pivotValues.push_back(pivot);
        DivideRowInPlace(largest, pivot);
        SwapRowsInPlace(largest, row);
        // The rows above are cleared too, so that SolveLinearSystem can read a variable from its
        // pivot row alone.
        for (int i = 0; i < m_RowCount; ++i) {
            if (i != row) SubstractRowInPlace(i, row, m(i, column));
        }
        ++row;
    }
    return pivots;
}

float Matrix::Trace() const {
    float sum = 0.0f;
    for (int i = 0; i < std::min(m_RowCount, m_ColumnCount); ++i) sum += (*this)(i, i);
    return sum;
}

Matrix Matrix::Transpose() const {
    return Tabulate(m_ColumnCount, m_RowCount, [&](int i, int j) { return (*this)(j, i); });
}

float Matrix::Determinant() const {
    // The row count alone picks the formula: a 2 x 3 matrix uses its left 2 x 2 entries, but a 3 x
    // 2 one throws std::out_of_range.
    if (m_RowCount == 2) return Matrix2::Determinant(*this);
    if (m_RowCount == 3) return Matrix3::Determinant(*this);
    ThrowNotImplemented("The determinant", *this);
}

std::optional<Matrix> Matrix::Inverse() const {
    if (m_RowCount == 2) return Matrix2::Inverse(*this);
    if (m_RowCount == 3) return Matrix3::Inverse(*this);
    ThrowNotImplemented("The inverse", *this);
}

std::vector<float> Matrix::EigenValues() const {
    if (m_RowCount == 2 && m_ColumnCount == 2) return Matrix2::EigenValues(*this);
    ThrowNotImplemented("Finding eigenvalues", *this);
}

std::string Matrix::ToString() const {
    std::string text = fmt::format("Matrix({},{})\n", m_RowCount, m_ColumnCount);
    for (const std::vector<float>& row : m_MatrixValues) {
        text += "(";
        for (const float value : row) text += FormatNumber(value) + ",";
        text += ")\n";
    }
    return text;
}

}  // namespace Orvane::Programming::Math
