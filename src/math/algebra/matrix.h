#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/orvane.h"

namespace Orvane::Programming::Math {

/// A dense matrix of any size. An index outside it throws `std::out_of_range`, and operands whose sizes do
/// not fit throw `std::invalid_argument`.
class Matrix {
public:
    using Values = std::vector<std::vector<float>>;  ///< Row by row.

    /// The pivots of an elimination, the first being that of row 0.
    struct Pivots {
        std::vector<int> pivotIndices;   ///< Their columns.
        std::vector<float> pivotValues;  ///< As they were before their rows were normalised.
    };

    static void Reflect(Type<Matrix>& type);

    Matrix() = default;
    Matrix(int rows, int columns, float value = 0.0f);
    Matrix(int rows, int columns, Values values);
    explicit Matrix(int size, float value = 0.0f) : Matrix(size, size, value) {}
    Matrix(int size, Values values) : Matrix(size, size, std::move(values)) {}
    Matrix(const Matrix&) = default;
    Matrix(Matrix&&) = default;
    Matrix& operator=(const Matrix&) = default;
    Matrix& operator=(Matrix&&) = default;
    virtual ~Matrix() = default;

    int RowCount() const { return m_RowCount; }
    int ColumnCount() const { return m_ColumnCount; }
    float& operator()(int i, int j) { return m_MatrixValues.at(i).at(j); }
    float operator()(int i, int j) const { return m_MatrixValues.at(i).at(j); }
    /// 0 outside the matrix.
    float GetClampedValue(int i, int j) const;
    std::vector<float> GetRow(int i) const { return m_MatrixValues.at(i); }
    std::vector<float> GetColumn(int j) const;
    Values& GetArray() { return m_MatrixValues; }

    Matrix operator+(const Matrix& other) const;
    Matrix operator-(const Matrix& other) const { return *this + other * -1.0f; }
    Matrix operator*(const Matrix& other) const;
    Matrix operator*(float f) const;
    Matrix operator/(float f) const;

    void DivideInPlace(float f) { *this = *this / f; }
    void DivideRowInPlace(int rowIndex, float f);
    void SwapRowsInPlace(int rowIndex1, int rowIndex2);
    void SubstractRowInPlace(int rowDestinationIndex, int rowSourceIndex, float factor);
    /// Reduces it in place, by Gauss-Jordan elimination with partial pivoting.
    Pivots ApplyGaussianElimination();

    float Trace() const;
    Matrix Transpose() const;
    // For two or three rows; other sizes throw `std::domain_error`.
    float Determinant() const;
    /// Nothing for a singular matrix.
    std::optional<Matrix> Inverse() const;
    /// The real ones, the smaller first. For 2 x 2 only.
    std::vector<float> EigenValues() const;

    virtual std::string ToString() const;

private:
    /// A new matrix whose entry (i, j) is `entry(i, j)`.
    static Matrix Tabulate(int rows, int columns, FunctionRef<float(int, int)> entry);

    Values m_MatrixValues;
    int m_RowCount = 0;
    int m_ColumnCount = 0;
};

}  // namespace Orvane::Programming::Math
