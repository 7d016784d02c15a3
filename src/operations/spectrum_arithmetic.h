#pragma once

#include "operations/operation_result.h"
#include "platform/extended.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class ArithmeticOp { Add, Subtract, Multiply, Divide };

/** @brief The operation a form's `op` field names (+ - * /); none for anything else. */
std::optional<ArithmeticOp> arithmeticOpNamed(std::string_view name);

/**
 * @brief `a[i] op b[i]` for every point, σ to first order with independent errors and the operand taken as
 * exact: σ for + and −, |b| σ for ×, σ / |b| for ÷. `sigmaA` is empty or as long as `a`; `b` as long as
 * `a`. The caller refuses a zero divisor first (`firstZero`).
 */
OperationResult combineSpectra(std::span<const Extended> a, std::span<const Extended> sigmaA,
                               std::span<const Extended> b, ArithmeticOp op);

/** @brief The same with the constant `b` as every point's operand. */
OperationResult combineWithConstant(std::span<const Extended> a, std::span<const Extended> sigmaA, Extended b,
                                    ArithmeticOp op);

/** @brief Index of the first zero in `values`; none when there is none. */
std::optional<std::size_t> firstZero(std::span<const Extended> values);
