#!/usr/bin/python3
"""Makes the fixture and the golden values of the σ propagation tests (run once; the tests never need Python).

specexample1.txt: the real spectrum specexample1.fits (linetools, 181 points; HDUs WAVELENGTH, FLUX and ERROR)
as a table of three columns X Y σ, read with astropy and written with 17 significant digits.

golden.txt: for every point, computed with numpy in double precision from the fixture's values:
  x
  y/C and σ/C for the straight continuum C through the picks (x[10], y[10]) and (x[170], y[170])
  y - C and σ for the same continuum subtracted
  y/L and σ/L for the flat level L = y[90]
  the Legendre continua of 4 terms over the X range, weighted by 1/σ² and unweighted (numpy's
  Polynomial.fit takes w = 1/σ, multiplying the residuals)
The propagation is first order with the continuum exact: σ(y/C) = σ/|C|, σ(y - C) = σ.

Usage: /usr/bin/python3 make_sigma_golden.py   (Debian's python3-numpy and python3-astropy)
"""
import pathlib

import numpy as np
from astropy.io import fits

HERE = pathlib.Path(__file__).resolve().parent
SPECTRUM = pathlib.Path('/work/shared/data/spectra/specexample1.fits')
PICKS = (10, 170)
LEVEL = 90
TERMS = 4


def main():
    with fits.open(SPECTRUM) as hdus:
        x = np.asarray(hdus['WAVELENGTH'].data, dtype=np.float64)
        y = np.asarray(hdus['FLUX'].data, dtype=np.float64)
        s = np.asarray(hdus['ERROR'].data, dtype=np.float64)
    with open(HERE / 'specexample1.txt', 'w') as out:
        for row in zip(x, y, s):
            out.write(' '.join(f'{v:.17g}' for v in row) + '\n')

    i, j = PICKS
    slope = (y[j] - y[i]) / (x[j] - x[i])
    line = y[i] + slope * (x - x[i])
    level = y[LEVEL]
    domain = [x.min(), x.max()]
    weighted = np.polynomial.Legendre.fit(x, y, TERMS - 1, w=1 / s, domain=domain)(x)
    unweighted = np.polynomial.Legendre.fit(x, y, TERMS - 1, domain=domain)(x)
    columns = [x, y / line, s / np.abs(line), y - line, s, y / level, s / level, weighted, unweighted]
    with open(HERE / 'golden.txt', 'w') as out:
        out.write('# x  y/C  sigma/C  y-C  sigma  y/L  sigma/L  weighted_legendre4  unweighted_legendre4\n')
        for row in zip(*columns):
            out.write(' '.join(f'{v:.17g}' for v in row) + '\n')


if __name__ == '__main__':
    main()
