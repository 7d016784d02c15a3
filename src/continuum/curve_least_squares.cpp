#include "continuum/curve_least_squares.h"

#include "continuum/continuum_error.h"
#include "continuum/curve_continuum.h"
#include "platform/work_cancel.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/** The most terms solved as a dense matrix: of full rank (O(terms^2)), and of least norm (O(terms^3)). */
constexpr int DenseSolveTerms = 1000;
constexpr int DenseLeastNormTerms = 200;

/** Rows between two looks at whether the user cancelled: a few milliseconds of work at most. */
constexpr int CancelCheckRows = 64;

using Matrix = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
using Vector = Eigen::Matrix<Extended, Eigen::Dynamic, 1>;

// The triangular factor R and the rotated right-hand side Q'y of the rows seen so far. R is kept as a
// band: row k holds columns k .. k + width - 1 (all columns for a polynomial). A B-spline's data row
// spans `width` columns from its first, and rotating it into row k never reaches beyond row k's band,
// so a spline of any order takes memory and time in proportion to its number of terms. A row of R is
// empty until a data row lands in it; `rowEnd` is the last column where a row of R is not zero.
class GivensFactor {
  public:
    GivensFactor(int terms, int width)
        : terms_(terms), width_(width),
          band_(static_cast<std::size_t>(terms) * static_cast<std::size_t>(width)),
          qty_(static_cast<std::size_t>(terms)), rowEnd_(static_cast<std::size_t>(terms), -1)
    {
    }

    void addRow(std::vector<Extended>& row, int first, int last, Extended rhs)
    {
        for (int k = first; k < terms_; ++k) {
            if (row[k] == 0) {
                if (k >= last)
                    return;
                continue;
            }
            if (rowEnd_[k] < 0) {
                for (int j = k; j <= last; ++j)
                    r(k, j) = row[j];
                qty_[k] = rhs;
                rowEnd_[k] = last;
                return;
            }
            const Extended diagonal = r(k, k);
            // The extended exponent range leaves the squares far from overflow; hypot would cost more
            // than the rest of the row.
            const Extended radius = std::sqrt(diagonal * diagonal + row[k] * row[k]);
            const Extended c = diagonal / radius;
            const Extended s = row[k] / radius;
            last = std::max(last, rowEnd_[k]);
            rowEnd_[k] = last;
            for (int j = k; j <= last; ++j) {
                const Extended upper = r(k, j);
                r(k, j) = c * upper + s * row[j];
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
        // A small factor goes to Eigen as a dense matrix, which gives every fit of an ordinary order the
        // same bits as ever; a long spline's band is solved in place.
        if (fullRank && terms_ > DenseSolveTerms)
            return backSubstitution();
        if (!fullRank && terms_ > DenseLeastNormTerms)
            return leastNormSolution();
        Matrix dense = Matrix::Zero(terms_, terms_);
        for (int k = 0; k < terms_; ++k)
            for (int j = k; j <= bandEnd(k); ++j)
                dense(k, j) = r(k, j);
        const Vector qty = Eigen::Map<const Vector>(qty_.data(), terms_);
        const Vector solution = fullRank ? Vector(dense.triangularView<Eigen::Upper>().solve(qty))
                                         : Vector(dense.completeOrthogonalDecomposition().solve(qty));
        return {solution.data(), solution.data() + solution.size()};
    }

  private:
    Extended& r(int k, int j) { return band_[static_cast<std::size_t>(k) * width_ + (j - k)]; }
    Extended r(int k, int j) const { return band_[static_cast<std::size_t>(k) * width_ + (j - k)]; }
    int bandEnd(int k) const { return std::min(terms_, k + width_) - 1; }

    std::vector<Extended> backSubstitution() const
    {
        std::vector<Extended> c(static_cast<std::size_t>(terms_));
        for (int k = terms_ - 1; k >= 0; --k) {
            Extended sum = qty_[k];
            for (int j = k + 1; j <= bandEnd(k); ++j)
                sum -= r(k, j) * c[j];
            c[k] = sum / r(k, k);
        }
        return c;
    }

    // A piece without points leaves rows of R empty, and many coefficient sets fit equally well: the
    // one of least norm is taken, c = R' z with (R R') z = Q'y over the rows that are not empty. R R'
    // is a band of the same width, solved by its Cholesky factor in place.
    std::vector<Extended> leastNormSolution() const
    {
        std::vector<int> rows;
        for (int k = 0; k < terms_; ++k)
            if (rowEnd_[k] >= 0)
                rows.push_back(k);
        const int m = static_cast<int>(rows.size());
        // The Gram matrix G = R R' of the rows kept: G(a, b) is zero once rows a and b share no column,
        // that is once they are `width` or more columns apart, so at most width - 1 places off its diagonal.
        const int half = width_ - 1;
        std::vector<Extended> gram(static_cast<std::size_t>(m) *
                                   (half + 1)); // G(a, a - d) at a * (half + 1) + d
        const auto g = [&](int a, int d) -> Extended& {
            return gram[static_cast<std::size_t>(a) * (half + 1) + d];
        };
        for (int a = 0; a < m; ++a)
            for (int d = 0; d <= half && d <= a; ++d) {
                const int ka = rows[a];
                const int kb = rows[a - d];
                Extended sum = 0;
                for (int j = ka; j <= bandEnd(kb); ++j)
                    sum += r(kb, j) * r(ka, j);
                g(a, d) = sum;
            }
        // Cholesky G = L L', L lower with the same band.
        for (int a = 0; a < m; ++a) {
            for (int d = std::min(half, a); d >= 1; --d) {
                const int b = a - d;
                Extended sum = g(a, d);
                for (int e = d + 1; e <= std::min(half, a); ++e)
                    if (e - d <= std::min(half, b))
                        sum -= g(a, e) * g(b, e - d);
                g(a, d) = sum / g(b, 0);
            }
            Extended diagonal = g(a, 0);
            for (int e = 1; e <= std::min(half, a); ++e)
                diagonal -= g(a, e) * g(a, e);
            g(a, 0) = std::sqrt(diagonal);
        }
        // L w = Q'y, L' z = w.
        std::vector<Extended> z(static_cast<std::size_t>(m));
        for (int a = 0; a < m; ++a) {
            Extended sum = qty_[rows[a]];
            for (int e = 1; e <= std::min(half, a); ++e)
                sum -= g(a, e) * z[a - e];
            z[a] = sum / g(a, 0);
        }
        for (int a = m - 1; a >= 0; --a) {
            Extended sum = z[a];
            for (int e = 1; e <= half && a + e < m; ++e)
                sum -= g(a + e, e) * z[a + e];
            z[a] = sum / g(a, 0);
        }
        // c = R' z.
        std::vector<Extended> c(static_cast<std::size_t>(terms_), 0);
        for (int a = 0; a < m; ++a) {
            const int k = rows[a];
            for (int j = k; j <= bandEnd(k); ++j)
                c[j] += r(k, j) * z[a];
        }
        return c;
    }

    int terms_;
    int width_;
    std::vector<Extended> band_;
    std::vector<Extended> qty_;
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
    // Every data row of a polynomial fills the whole factor: its time grows as points x order^2.
    const bool polynomial =
        shape.function == CurveFunction::Legendre || shape.function == CurveFunction::Chebyshev;
    if (polynomial && shape.order > MaxPolynomialOrder)
        throw ContinuumError("Continuum: a " + std::string(curveFunctionName(shape.function)) + " of order " +
                             std::to_string(shape.order) + " is more than a polynomial may have (" +
                             std::to_string(MaxPolynomialOrder) + "); spline3 follows more detail");
    GivensFactor factor(terms, width);
    std::vector<Extended> row(static_cast<std::size_t>(terms));
    int sinceCheck = 0;
    for (const int i : used) {
        // A cancelled fit ends here; nothing outside the fit has changed yet.
        if (++sinceCheck == CancelCheckRows) {
            sinceCheck = 0;
            if (workCancelled())
                throw ContinuumError("Continuum: the fit was cancelled; nothing was changed");
        }
        const int first = basisTerms(shape, x[i], row);
        const Extended scale = std::sqrt(weight[i]);
        const int last = std::min(terms, first + width) - 1;
        for (int k = first; k <= last; ++k)
            row[k] *= scale;
        factor.addRow(row, first, last, y[i] * scale);
    }
    return {shape, factor.solve()};
}
