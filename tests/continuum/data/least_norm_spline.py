# Least-norm least squares of uniform cubic B-splines with empty pieces (numpy lstsq, an SVD), for
# CurveLeastSquares.EmptySplinePiecesTakeTheCoefficientsOfLeastNorm.
# Run: /usr/bin/python3 tests/continuum/data/least_norm_spline.py > tests/continuum/data/least_norm_spline.txt
# (Debian 12 python3-numpy 1.24). One line a case: order, then the coefficients.
import numpy as np


def case(order, xmin, xmax, xs):
    ys = [np.sin(x / 7.0) + 2.0 for x in xs]
    A = np.zeros((len(xs), order + 3))
    for r, x in enumerate(xs):
        scaled = (x - xmin) * order / (xmax - xmin)
        p = min(max(int(np.floor(scaled)), 0), order - 1)
        t = scaled - p
        s = 1 - t
        A[r, p:p + 4] = [s**3 / 6, (3*t**3 - 6*t**2 + 4) / 6, (-3*t**3 + 3*t**2 + 3*t + 1) / 6, t**3 / 6]
    c, *_ = np.linalg.lstsq(A, np.array(ys), rcond=None)
    print(order, " ".join("%.17g" % v for v in c))


# Six pieces over 0..60, the third and fourth without a point (solved densely).
case(6, 0.0, 60.0, [float(i) for i in range(0, 21)] + [float(i) for i in range(45, 61)])
# 300 pieces over 0..600, pieces 100..119 without a point (solved in the band).
case(300, 0.0, 600.0, [i / 2.0 for i in range(0, 400)] + [i / 2.0 for i in range(480, 1201)])
