/*
 * Element-wise arithmetic on a spectrum's values, with first-order error propagation.
 * arithmeticOpNamed turns an operator text into an ArithmeticOp. combineSpectra and
 * combineWithConstant both feed one shared template, which reads the second operand through a
 * callable indexed by point. Only the first operand's σ is carried into the result, and firstZero
 * lets the caller find a zero divisor before a quotient is formed.
 */
#include "operations/spectrum_arithmetic.h"

#include <algorithm>
#include <cmath>

// Matches the whole text exactly, so a padded or empty text gives none.
std::optional<ArithmeticOp> arithmeticOpNamed(std::string_view name)
{
    if (name == "+")
        return ArithmeticOp::Add;
    if (name == "-")
        return ArithmeticOp::Subtract;
    if (name == "*")
        return ArithmeticOp::Multiply;
    if (name == "/")
        return ArithmeticOp::Divide;
    return std::nullopt;
}

namespace {

/** `a[i] op operand(i)`, the operand a spectrum's point or one constant. */
template <class Operand>
OperationResult combine(std::span<const Extended> a, std::span<const Extended> sigmaA, Operand operand,
                        ArithmeticOp op)
{
    OperationResult out;
    out.y.resize(a.size());
    // σ is produced only when the first operand has one; an empty sigmaA leaves out.sigma empty.
    if (!sigmaA.empty())
        out.sigma.resize(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Extended b = operand(i);
        switch (op) {
        case ArithmeticOp::Add:
            out.y[i] = a[i] + b;
            break;
        case ArithmeticOp::Subtract:
            out.y[i] = a[i] - b;
            break;
        case ArithmeticOp::Multiply:
            out.y[i] = a[i] * b;
            break;
        case ArithmeticOp::Divide:
            out.y[i] = a[i] / b;
            break;
        }
        if (sigmaA.empty())
            continue;
        // ∂(a op b)/∂a: 1 for a sum or difference, b for a product, 1/b for a quotient.
        const Extended slope = op == ArithmeticOp::Multiply ? std::fabs(b)
                               : op == ArithmeticOp::Divide ? 1 / std::fabs(b)
                                                            : Extended(1);
        // Example: dividing a = 6 with σ 0.3 by b = −2 gives y = −3 and σ = 0.3 / 2 = 0.15, and
        // the absolute value keeps σ non-negative.
        out.sigma[i] = slope * sigmaA[i];
    }
    return out;
}

} // namespace

OperationResult combineSpectra(std::span<const Extended> a, std::span<const Extended> sigmaA,
                               std::span<const Extended> b, ArithmeticOp op)
{
    // Captures the span by value; point i of a reads b[i], so b must be at least as long as a.
    return combine(
        a, sigmaA, [b](std::size_t i) { return b[i]; }, op);
}

OperationResult combineWithConstant(std::span<const Extended> a, std::span<const Extended> sigmaA, Extended b,
                                    ArithmeticOp op)
{
    return combine(
        a, sigmaA, [b](std::size_t) { return b; }, op);
}

std::optional<std::size_t> firstZero(std::span<const Extended> values)
{
    // Compares exactly with zero, so a tiny nonzero value is not reported.
    const auto zero = std::find(values.begin(), values.end(), Extended(0));
    if (zero == values.end())
        return std::nullopt;
    // The distance from the start is the zero's index; an empty span gives none.
    return static_cast<std::size_t>(zero - values.begin());
}
