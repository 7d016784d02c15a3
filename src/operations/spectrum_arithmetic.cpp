#include "operations/spectrum_arithmetic.h"

#include <algorithm>
#include <cmath>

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

Combined combineSpectra(std::span<const Extended> a, std::span<const Extended> sigmaA,
                        std::span<const Extended> b, ArithmeticOp op)
{
    Combined out;
    out.y.resize(a.size());
    if (!sigmaA.empty())
        out.sigma.resize(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        switch (op) {
        case ArithmeticOp::Add:
            out.y[i] = a[i] + b[i];
            break;
        case ArithmeticOp::Subtract:
            out.y[i] = a[i] - b[i];
            break;
        case ArithmeticOp::Multiply:
            out.y[i] = a[i] * b[i];
            break;
        case ArithmeticOp::Divide:
            out.y[i] = a[i] / b[i];
            break;
        }
        if (sigmaA.empty())
            continue;
        // ∂(a op b)/∂a: 1 for a sum or difference, b for a product, 1/b for a quotient.
        const Extended slope = op == ArithmeticOp::Multiply ? std::fabs(b[i])
                               : op == ArithmeticOp::Divide ? 1 / std::fabs(b[i])
                                                            : Extended(1);
        out.sigma[i] = slope * sigmaA[i];
    }
    return out;
}

std::optional<std::size_t> firstZero(std::span<const Extended> values)
{
    const auto zero = std::find(values.begin(), values.end(), Extended(0));
    if (zero == values.end())
        return std::nullopt;
    return static_cast<std::size_t>(zero - values.begin());
}
