# Least-norm least squares of a uniform cubic B-spline with empty pieces (numpy lstsq, SVD).
# Run: /usr/bin/python3 tests/continuum/data/least_norm_spline.py (Debian python3-numpy 1.24); the printed
# coefficients are those of CurveLeastSquares.EmptySplinePiecesTakeTheCoefficientsOfLeastNorm.
import numpy as np
order, xmin, xmax = 6, 0.0, 60.0
xs = [float(i) for i in range(0, 21)] + [float(i) for i in range(45, 61)]
ys = [np.sin(x / 7.0) + 2.0 for x in xs]
A = np.zeros((len(xs), order + 3))
for r, x in enumerate(xs):
    scaled = (x - xmin) * order / (xmax - xmin)
    p = min(max(int(np.floor(scaled)), 0), order - 1)
    t = scaled - p
    s = 1 - t
    A[r, p:p + 4] = [s**3 / 6, (3*t**3 - 6*t**2 + 4) / 6, (-3*t**3 + 3*t**2 + 3*t + 1) / 6, t**3 / 6]
c, *_ = np.linalg.lstsq(A, np.array(ys), rcond=None)
print(", ".join("%.17g" % v for v in c))
