"""The pipeline of bench_pipeline in numpy, for the side-by-side run of compare_pipeline.sh: read a
two-column table, divide by a straight continuum fitted through two picked points, divide the
wavelengths by 1 + z for z = 0.1, write both results."""
import sys

import numpy as np

table, normalised_file, shifted_file = sys.argv[1:4]
x, y = np.loadtxt(table, unpack=True)
picks_x = np.array([x[len(x) // 10], x[9 * len(x) // 10]])
picks_y = np.interp(picks_x, x, y)
slope, intercept = np.polyfit(picks_x, picks_y, 1)
np.savetxt(normalised_file, np.column_stack((x, y / (intercept + slope * x))), fmt="%.15g", delimiter="    ")
np.savetxt(shifted_file, np.column_stack((x / 1.1, y)), fmt="%.15g", delimiter="    ")
