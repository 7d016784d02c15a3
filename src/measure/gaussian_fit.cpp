#include "measure/gaussian_fit.h"

#include "measure/measure_refusal.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

/**
 * Residuals of a unit Gaussian a exp(-(u - m)^2 / (2 s^2)) in scaled coordinates: u runs from -1 to 1
 * over the marks and v is the excess over the continuum in units of the starting peak, so the
 * solver's tolerances mean the same for every line. Each residual is multiplied by its weight 1/σ
 * (σ in the same units; 1 for every pixel without σ).
 */
struct UnitGaussianResiduals : Eigen::DenseFunctor<double> {
    UnitGaussianResiduals(const Eigen::VectorXd& u, const Eigen::VectorXd& v, const Eigen::VectorXd& weight)
        : Eigen::DenseFunctor<double>(3, static_cast<int>(u.size())), u_(u), v_(v), weight_(weight)
    {
    }

    int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& r) const
    {
        for (Eigen::Index i = 0; i < u_.size(); ++i)
            r[i] = weight_[i] * (v_[i] - p[0] * profile(p, u_[i]));
        return 0;
    }

    int df(const Eigen::VectorXd& p, Eigen::MatrixXd& jacobian) const
    {
        for (Eigen::Index i = 0; i < u_.size(); ++i) {
            const double d = u_[i] - p[1];
            const double e = weight_[i] * profile(p, u_[i]);
            jacobian(i, 0) = -e;
            jacobian(i, 1) = -p[0] * e * d / (p[2] * p[2]);
            jacobian(i, 2) = -p[0] * e * d * d / (p[2] * p[2] * p[2]);
        }
        return 0;
    }

    static double profile(const Eigen::VectorXd& p, double u)
    {
        const double d = (u - p[1]) / p[2];
        return std::exp(-d * d / 2);
    }

  private:
    const Eigen::VectorXd& u_;
    const Eigen::VectorXd& v_;
    const Eigen::VectorXd& weight_;
};

bool converged(Eigen::LevenbergMarquardtSpace::Status status)
{
    using namespace Eigen::LevenbergMarquardtSpace;
    switch (status) {
    case RelativeReductionTooSmall:
    case RelativeErrorTooSmall:
    case RelativeErrorAndReductionTooSmall:
    case CosinusTooSmall:
    // The tolerances cannot be met because no step improves the sum any more: that is the minimum.
    case FtolTooSmall:
    case XtolTooSmall:
    case GtolTooSmall:
        return true;
    default:
        return false;
    }
}

/** Sigma to start from: the measured FWHM, else the width a Gaussian of the measured flux and peak has. */
double startingSigma(const LineMeasurement& start, double span)
{
    double sigma = start.fwhm.value
                       ? *start.fwhm.value / FwhmPerSigma
                       : std::abs(start.flux) / (std::abs(start.peak) * std::sqrt(2 * std::numbers::pi));
    if (!std::isfinite(sigma) || sigma <= 0)
        sigma = span / 6;
    return sigma;
}

/** The residuals of a fit and their Jacobian, both at its parameters. */
struct Linearised {
    Eigen::VectorXd r;
    Eigen::MatrixXd jacobian;
};

/**
 * Gauss-Newton steps from where Levenberg-Marquardt stopped: its tolerances end it ~1e-5 short of the
 * optimum on real lines, while near the optimum each step doubles the digits. The sum of squares cannot
 * tell the last digits apart (it changes by their square), so a step is taken while the steps shrink and
 * the sum does not grow beyond its rounding. Returns the residuals and the Jacobian at the final `p`.
 */
Linearised polish(const UnitGaussianResiduals& residuals, Eigen::VectorXd& p, Eigen::Index n)
{
    Linearised at{Eigen::VectorXd(n), Eigen::MatrixXd(n, 3)};
    residuals(p, at.r);
    double sum = at.r.squaredNorm();
    double lastStep = std::numeric_limits<double>::infinity();
    // A step taken leaves the Jacobian of the parameters before it.
    bool jacobianAtP = false;
    for (int step = 0; step < 50; ++step) {
        residuals.df(p, at.jacobian);
        jacobianAtP = true;
        const Eigen::VectorXd delta = at.jacobian.colPivHouseholderQr().solve(-at.r);
        const double size = (delta.array().abs() / p.array().abs().max(1e-300)).maxCoeff();
        if (!(size < lastStep))
            break;
        const Eigen::VectorXd next = p + delta;
        Eigen::VectorXd nextR(n);
        residuals(next, nextR);
        const double nextSum = nextR.squaredNorm();
        if (!next.allFinite() || !(nextSum <= sum * (1 + 1e-12)))
            break;
        p = next;
        at.r = nextR;
        jacobianAtP = false;
        sum = nextSum;
        lastStep = size;
        if (size <= 1e-16)
            break;
    }
    if (!jacobianAtP)
        residuals.df(p, at.jacobian);
    return at;
}

/** The weights 1/σ in units of `scale` of the pixels fitted, or why σ cannot weigh them. */
std::string sigmaWeights(std::span<const double> x, std::span<const double> sigma,
                         const std::vector<std::size_t>& fitted, double scale, Eigen::VectorXd& weight)
{
    for (std::size_t k = 0; k < fitted.size(); ++k) {
        const std::size_t i = fitted[k];
        if (std::string reason = unusableSigmaReason(sigma[i], x[i]); !reason.empty())
            return reason;
        weight[static_cast<Eigen::Index>(k)] = scale / sigma[i];
    }
    return {};
}

} // namespace

GaussianFit fitGaussian(std::span<const double> x, std::span<const double> y, const ContinuumMarks& marks,
                        const LineMeasurement& start, std::span<const double> sigma)
{
    const double low = marks.low();
    const double high = marks.high();
    const double middle = (low + high) / 2;
    const double halfSpan = (high - low) / 2;
    const double scale = std::abs(start.peak);

    std::vector<double> us;
    std::vector<double> vs;
    std::vector<std::size_t> fitted;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] < low || x[i] > high)
            continue;
        us.push_back((x[i] - middle) / halfSpan);
        vs.push_back((y[i] - marks.at(x[i])) / scale);
        fitted.push_back(i);
    }
    const auto n = static_cast<Eigen::Index>(us.size());
    if (n < 4)
        throw MeasureRefusal("A Gaussian is fitted to at least 4 pixels between the marks; there " +
                             std::string(n == 1 ? "is " : "are ") + std::to_string(n) + ".");
    if (!(scale > 0) || !std::isfinite(scale))
        throw MeasureRefusal("The Gaussian fit has no line to start from.");
    const Eigen::VectorXd u = Eigen::Map<const Eigen::VectorXd>(us.data(), n);
    const Eigen::VectorXd v = Eigen::Map<const Eigen::VectorXd>(vs.data(), n);

    GaussianFit fit;
    Eigen::VectorXd weight = Eigen::VectorXd::Ones(n);
    if (sigma.size() == x.size()) {
        fit.sigmaIgnoredReason = sigmaWeights(x, sigma, fitted, scale, weight);
        fit.errorsFromSigma = fit.sigmaIgnoredReason.empty();
        if (!fit.errorsFromSigma)
            weight.setOnes();
    }

    Eigen::VectorXd p(3);
    p << (start.peak > 0 ? 1.0 : -1.0), (start.centre - middle) / halfSpan,
        startingSigma(start, high - low) / halfSpan;
    UnitGaussianResiduals residuals(u, v, weight);
    Eigen::LevenbergMarquardt<UnitGaussianResiduals> solver(residuals);
    solver.setMaxfev(2000);
    // Tolerances near the rounding: the polish below then starts next to the optimum.
    solver.setXtol(1e-14);
    solver.setFtol(1e-14);
    const auto status = solver.minimize(p);
    // Polished only from a converged fit: then the residuals and the Jacobian are polish's own.
    std::optional<Linearised> at;
    if (converged(status) && p.allFinite() && p[2] != 0)
        at = polish(residuals, p, n);
    if (!at || !p.allFinite() || p[2] == 0)
        throw MeasureRefusal("The Gaussian fit did not converge; nothing is recorded.");
    if (std::abs(p[1]) > 1)
        throw MeasureRefusal("The Gaussian fit put the centre outside the marks; nothing is recorded.");

    const Eigen::VectorXd& r = at->r;
    const Eigen::MatrixXd& jacobian = at->jacobian;
    const Eigen::Matrix3d normal = jacobian.transpose() * jacobian;
    const Eigen::FullPivLU<Eigen::Matrix3d> lu(normal);
    if (!lu.isInvertible())
        throw MeasureRefusal(
            "The pixels between the marks cannot determine a Gaussian; nothing is recorded.");
    // With σ the weighted residuals are in units of σ and (J^T W J)^-1 is the covariance itself.
    const double residualVariance = fit.errorsFromSigma ? 1.0 : r.squaredNorm() / static_cast<double>(n - 3);
    const Eigen::Matrix3d covariance = lu.inverse() * residualVariance;

    fit.pixels = static_cast<int>(n);
    fit.amplitude = p[0] * scale;
    fit.centre = middle + p[1] * halfSpan;
    fit.sigma = std::abs(p[2]) * halfSpan;
    fit.fwhm = FwhmPerSigma * fit.sigma;
    const double root2Pi = std::sqrt(2 * std::numbers::pi);
    fit.flux = fit.amplitude * fit.sigma * root2Pi;
    fit.continuumAtCentre = marks.at(fit.centre);
    // The rms is of the residuals themselves, whatever weighed them.
    fit.rms = std::sqrt((r.array() / weight.array()).matrix().squaredNorm() / static_cast<double>(n)) * scale;

    fit.amplitudeError = std::sqrt(covariance(0, 0)) * scale;
    fit.centreError = std::sqrt(covariance(1, 1)) * halfSpan;
    fit.sigmaError = std::sqrt(covariance(2, 2)) * halfSpan;
    fit.fwhmError = FwhmPerSigma * fit.sigmaError;
    // flux = sqrt(2 pi) a s (scale halfSpan): first-order propagation with the a-s covariance.
    const double a = p[0];
    const double s = std::abs(p[2]);
    const double sign = p[2] < 0 ? -1 : 1;
    const double fluxVariance =
        s * s * covariance(0, 0) + a * a * covariance(2, 2) + 2 * a * s * sign * covariance(0, 2);
    fit.fluxError = root2Pi * std::sqrt(std::max(fluxVariance, 0.0)) * scale * halfSpan;

    if (std::string reason = continuumZeroReason(marks); !reason.empty())
        fit.equivalentWidth.missingReason = std::move(reason);
    else {
        fit.equivalentWidth.value = -fit.flux / fit.continuumAtCentre;
        fit.ewError = fit.fluxError / std::abs(fit.continuumAtCentre);
    }
    if (!std::isfinite(fit.flux) || !std::isfinite(fit.fluxError) || !std::isfinite(fit.centreError) ||
        !std::isfinite(fit.sigmaError) || !std::isfinite(fit.amplitudeError))
        throw MeasureRefusal("The Gaussian fit gave values that are not finite; nothing is recorded.");
    return fit;
}
