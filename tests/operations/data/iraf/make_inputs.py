#!/usr/bin/python3
"""The two spectra given to IRAF, from the 300 NGC 4151 pixels beside this folder:

    cd tests/operations/data/iraf && /usr/bin/python3 make_inputs.py

The excerpt's wavelengths are single-precision steps of about 0.013 Å; here they are put on the linear
grid 956.186 + 0.013 i that rspectext's dtype=linear gives IRAF, and the values are rounded to single
precision, which is what IRAF holds, so both programs start from the same numbers.
"""
import numpy as np

x = 956.186 + 0.013 * np.arange(300)
flux = np.loadtxt("../ngc4151_input.txt")[:, 1]
smooth = np.loadtxt("../ngc4151_boxcar7.txt")[:, 0]
for name, y in [("ngc4151.txt", flux), ("ngc4151_smooth.txt", smooth)]:
    with open(name, "w") as f:
        for xi, yi in zip(x, y.astype(np.float32)):
            f.write("%.3f %.9g\n" % (xi, yi))
