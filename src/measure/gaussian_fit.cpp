#include "measure/gaussian_fit.h"

#include "measure/measure_refusal.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include <cmath>
#include <numbers>
#include <string>

namespace {

/**
 * Residuals of a unit Gaussian a exp(-(u - m)^2 / (2 s^2)) in scaled coordinates: u runs from -1 to 1
 * over the marks and v is the excess over the continuum in units of the starting peak, so the
 * solver's tolerances mean the same for every line.
 */
struct UnitGaussianResiduals : Eigen::DenseFunctor<double> {
    UnitGaussianResiduals(const Eigen::VectorXd& u, const Eigen::VectorXd& v)
        : Eigen::DenseFunctor<double>(3, static_cast<int>(u.size())), u_(u), v_(v)
    {
    }

    int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& r) const
    {
        for (Eigen::Index i = 0; i < u_.size(); ++i)
            r[i] = v_[i] - p[0] * profile(p, u_[i]);
        return 0;
    }

    int df(const Eigen::VectorXd& p, Eigen::MatrixXd& jacobian) const
    {
        for (Eigen::Index i = 0; i < u_.size(); ++i) {
            const double d = u_[i] - p[1];
            const double e = profile(p, u_[i]);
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

} // namespace

GaussianFit fitGaussian(std::span<const double> x, std::span<const double> y, const ContinuumMarks& marks,
                        const LineMeasurement& start)
{
    const double low = marks.low();
    const double high = marks.high();
    const double middle = (low + high) / 2;
    const double halfSpan = (high - low) / 2;
    const double scale = std::abs(start.peak);

    std::vector<double> us;
    std::vector<double> vs;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] < low || x[i] > high)
            continue;
        us.push_back((x[i] - middle) / halfSpan);
        vs.push_back((y[i] - marks.at(x[i])) / scale);
    }
    const auto n = static_cast<Eigen::Index>(us.size());
    if (n < 4)
        throw MeasureRefusal("A Gaussian is fitted to at least 4 pixels between the marks; there " +
                             std::string(n == 1 ? "is " : "are ") + std::to_string(n) + ".");
    if (!(scale > 0) || !std::isfinite(scale))
        throw MeasureRefusal("The Gaussian fit has no line to start from.");
    const Eigen::VectorXd u = Eigen::Map<const Eigen::VectorXd>(us.data(), n);
    const Eigen::VectorXd v = Eigen::Map<const Eigen::VectorXd>(vs.data(), n);

    Eigen::VectorXd p(3);
    p << (start.peak > 0 ? 1.0 : -1.0), (start.centre - middle) / halfSpan,
        startingSigma(start, high - low) / halfSpan;
    UnitGaussianResiduals residuals(u, v);
    Eigen::LevenbergMarquardt<UnitGaussianResiduals> solver(residuals);
    solver.setMaxfev(2000);
    const auto status = solver.minimize(p);
    const bool finite = p.allFinite();
    if (!converged(status) || !finite || p[2] == 0)
        throw MeasureRefusal("The Gaussian fit did not converge; nothing is recorded.");
    if (std::abs(p[1]) > 1)
        throw MeasureRefusal("The Gaussian fit put the centre outside the marks; nothing is recorded.");

    Eigen::VectorXd r(n);
    Eigen::MatrixXd jacobian(n, 3);
    residuals(p, r);
    residuals.df(p, jacobian);
    const Eigen::Matrix3d normal = jacobian.transpose() * jacobian;
    const Eigen::FullPivLU<Eigen::Matrix3d> lu(normal);
    if (!lu.isInvertible())
        throw MeasureRefusal(
            "The pixels between the marks cannot determine a Gaussian; nothing is recorded.");
    const double residualVariance = r.squaredNorm() / static_cast<double>(n - 3);
    const Eigen::Matrix3d covariance = lu.inverse() * residualVariance;

    GaussianFit fit;
    fit.pixels = static_cast<int>(n);
    fit.amplitude = p[0] * scale;
    fit.centre = middle + p[1] * halfSpan;
    fit.sigma = std::abs(p[2]) * halfSpan;
    fit.fwhm = FwhmPerSigma * fit.sigma;
    const double root2Pi = std::sqrt(2 * std::numbers::pi);
    fit.flux = fit.amplitude * fit.sigma * root2Pi;
    fit.continuumAtCentre = marks.at(fit.centre);
    fit.rms = std::sqrt(r.squaredNorm() / static_cast<double>(n)) * scale;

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
    else
        fit.equivalentWidth.value = -fit.flux / fit.continuumAtCentre;
    if (!std::isfinite(fit.flux) || !std::isfinite(fit.fluxError) || !std::isfinite(fit.centreError) ||
        !std::isfinite(fit.sigmaError) || !std::isfinite(fit.amplitudeError))
        throw MeasureRefusal("The Gaussian fit gave values that are not finite; nothing is recorded.");
    return fit;
}
