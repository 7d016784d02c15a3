#!/usr/bin/python3
"""Makes the fixtures of the tests of errors on line measurements (run once; the tests never need Python).

  /usr/bin/python3 tools/make_measure_error_fixtures.py ../shared/data/spectra tests/measure/data

SDSS spec-0266-51602-0031 (a white dwarf), COADD rows 1020 to 1119: H-beta in absorption as a table of
wavelength, flux and sigma = 1/sqrt(ivar), and for the marks (4810, 10.4) and (4915, 10.2):
  - the direct measures and their errors by hand propagation in numpy (the manual's formulas:
    sigma_F^2 = sum (sigma_i dl_i)^2, sigma_W^2 = sum (sigma_i dl_i / C_i)^2, the centre's first-order
    propagation), and the spread of the same measures over 5000 noise realisations (seed 20261213,
    I_i + N(0, sigma_i));
  - scipy's curve_fit(sigma=sigma, absolute_sigma=True) of a Gaussian over the same continuum.
"""
import sys
from pathlib import Path

import numpy as np
from astropy.io import fits
from scipy.optimize import curve_fit

source, target = Path(sys.argv[1]), Path(sys.argv[2])
MARKS = (4810.0, 10.4, 4915.0, 10.2)
REALISATIONS = 5000
SEED = 20261213


def write_table(path, x, y, s):
    with open(path, "w", newline="") as out:
        for a, b, c in zip(x, y, s):
            out.write(f"{a!r} {b!r} {c!r}\r\n")


def write_values(path, comment, values):
    with open(path, "w", newline="") as out:
        out.write(f"# {comment}\n")
        for key, value in values.items():
            out.write(f"{key} {float(value)!r}\n")


def parts(x, x1, y1, x2, y2):
    """Width of each pixel's part between the marks, its centre held inside them, the continuum there."""
    lo, hi = min(x1, x2), max(x1, x2)
    mid = x[:-1] + (x[1:] - x[:-1]) / 2
    edges = np.concatenate([[x[0] - (x[1] - x[0]) / 2], mid, [x[-1] + (x[-1] - x[-2]) / 2]])
    width = np.clip(np.minimum(edges[1:], hi) - np.maximum(edges[:-1], lo), 0, None)
    pos = np.clip(x, lo, hi)
    cont = y1 + (y2 - y1) * ((pos - x1) / (x2 - x1))
    return width, pos, cont


def direct(x, y, width, pos, cont):
    """Flux, W and centre of every row of y (one spectrum a row)."""
    excess = y - cont
    flux = np.sum(excess * width, axis=-1)
    ew = np.sum((1 - y / cont) * width, axis=-1)
    weight = np.sum(np.abs(excess) * width, axis=-1)
    centre = np.sum(pos * np.abs(excess) * width, axis=-1) / weight
    return flux, ew, centre, weight


with fits.open(source / "spec-0266-51602-0031.fits") as sdss:
    coadd = sdss["COADD"].data
wavelength = 10 ** coadd["loglam"].astype(float)[1020:1120]
flux = coadd["flux"].astype(float)[1020:1120]
sigma = 1 / np.sqrt(coadd["ivar"].astype(float)[1020:1120])
write_table(target / "sdss_hbeta_sigma.txt", wavelength, flux, sigma)
data = np.loadtxt(target / "sdss_hbeta_sigma.txt")
x, y, s = data[:, 0], data[:, 1], data[:, 2]

width, pos, cont = parts(x, *MARKS)
used = width > 0
x, y, s, width, pos, cont = x[used], y[used], s[used], width[used], pos[used], cont[used]
f, w, c, weight = direct(x, y, width, pos, cont)
hand = dict(flux=f, ew=w, centre=c,
            flux_err=np.sqrt(np.sum((s * width) ** 2)),
            ew_err=np.sqrt(np.sum((s * width / cont) ** 2)),
            centre_err=np.sqrt(np.sum((s * width * (pos - c)) ** 2)) / weight)
noisy = y + np.random.default_rng(SEED).normal(size=(REALISATIONS, y.size)) * s
mf, mw, mc, _ = direct(x, noisy, width, pos, cont)
hand.update(mc_flux_err=np.std(mf, ddof=1), mc_ew_err=np.std(mw, ddof=1), mc_centre_err=np.std(mc, ddof=1))
write_values(target / "sdss_hbeta_direct_errors.txt",
             f"numpy, marks {MARKS}; mc_*: spread over {REALISATIONS} realisations, seed {SEED}", hand)

# The Gaussian over the pixels whose centre lies between the marks, the continuum held at the marks.
x1, y1, x2, y2 = MARKS
inside = (data[:, 0] >= min(x1, x2)) & (data[:, 0] <= max(x1, x2))
gx, gy, gs = data[inside, 0], data[inside, 1], data[inside, 2]
excess = gy - (y1 + (y2 - y1) * ((gx - x1) / (x2 - x1)))
model = lambda v, a, m, sg: a * np.exp(-((v - m) / sg) ** 2 / 2)
p, cov = curve_fit(model, gx, excess, p0=[-5, 4862, 10], sigma=gs, absolute_sigma=True,
                   xtol=1e-15, ftol=1e-15, gtol=1e-15, maxfev=100000)
err = np.sqrt(np.diag(cov))
area = p[0] * abs(p[2]) * np.sqrt(2 * np.pi)
grad = np.sqrt(2 * np.pi) * np.array([abs(p[2]), 0, p[0] * np.sign(p[2])])
write_values(target / "sdss_hbeta_gaussian_sigma.txt",
             f"scipy curve_fit(sigma=sigma, absolute_sigma=True), marks {MARKS}",
             dict(amplitude=p[0], centre=p[1], sigma=abs(p[2]), flux=area, amplitude_err=err[0], centre_err=err[1],
                  sigma_err=err[2], flux_err=np.sqrt(grad @ cov @ grad)))
