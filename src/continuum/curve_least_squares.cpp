#include "continuum/curve_least_squares.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace {

using Matrix = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
using Vector = Eigen::Matrix<Extended, Eigen::Dynamic, 1>;

// The triangular factor R and the rotated right-hand side Q'y of the rows seen so far. A row of R
// is empty until a data row lands in it; `rowEnd` is the last column where a row of R is not zero.
class GivensFactor {
  public:
    explicit GivensFactor(int terms)
        : r_(Matrix::Zero(terms, terms)), qty_(Vector::Zero(terms)), rowEnd_(terms, -1)
    {
    }

    void addRow(std::vector<Extended>& row, int first, int last, Extended rhs)
    {
        const int terms = static_cast<int>(r_.rows());
        for (int k = first; k < terms; ++k) {
            if (row[k] == 0) {
                if (k >= last)
                    return;
                continue;
            }
            if (rowEnd_[k] < 0) {
                for (int j = k; j <= last; ++j)
                    r_(k, j) = row[j];
                qty_[k] = rhs;
                rowEnd_[k] = last;
                return;
            }
            const Extended diagonal = r_(k, k);
            // The extended exponent range leaves the squares far from overflow; hypot would cost more
            // than the rest of the row.
            const Extended radius = std::sqrt(diagonal * diagonal + row[k] * row[k]);
            const Extended c = diagonal / radius;
            const Extended s = row[k] / radius;
            last = std::max(last, rowEnd_[k]);
            rowEnd_[k] = last;
            for (int j = k; j <= last; ++j) {
                const Extended upper = r_(k, j);
                r_(k, j) = c * upper + s * row[j];
                row[j] = c * row[j] - s * upper;
            }
            const Extended upper = qty_[k];
            qty_[k] = c * upper + s * rhs;
            rhs = c * rhs - s * upper;
            row[k] = 0;
        }
    }

    std::vector<Extended> solve() const
    {
        const bool fullRank = std::all_of(rowEnd_.begin(), rowEnd_.end(), [](int end) { return end >= 0; });
        Vector solution;
        if (fullRank)
            solution = r_.triangularView<Eigen::Upper>().solve(qty_);
        else
            solution = r_.completeOrthogonalDecomposition().solve(qty_);
        return {solution.data(), solution.data() + solution.size()};
    }

  private:
    Matrix r_;
    Vector qty_;
    std::vector<int> rowEnd_;
};

} // namespace

Extended FittedCurve::valueAt(Extended x) const
{
    Extended sum = 0;
    forEachBasisTerm(shape, static_cast<int>(coefficients.size()), x,
                     [&](int k, Extended term) { sum += coefficients[k] * term; });
    return sum;
}

FittedCurve fitCurve(const CurveShape& shape, std::span<const Extended> x, std::span<const Extended> y,
                     std::span<const Extended> weight, std::span<const int> used)
{
    const int terms = termCount(shape.function, shape.order);
    const int width = nonZeroTermCount(shape);
    GivensFactor factor(terms);
    std::vector<Extended> row(static_cast<std::size_t>(terms));
    for (const int i : used) {
        const int first = basisTerms(shape, x[i], row);
        const Extended scale = std::sqrt(weight[i]);
        const int last = std::min(terms, first + width) - 1;
        for (int k = first; k <= last; ++k)
            row[k] *= scale;
        factor.addRow(row, first, last, y[i] * scale);
    }
    return {shape, factor.solve()};
}
