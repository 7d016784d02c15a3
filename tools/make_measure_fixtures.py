#!/usr/bin/python3
"""Makes the real-data fixtures of the line measurement tests (run once; the tests never need astropy).

  /usr/bin/python3 tools/make_measure_fixtures.py ../shared/data/spectra tests/measure/data

UM669 (log-linear axis, lambda = 10^(CRVAL1 + (p - CRPIX1) CDELT1)): a window around the absorption
line at 5241 A as a two-column table, and the values an independent implementation of the manual's
formulas (numpy) and an independent Gaussian fit (scipy curve_fit, continuum held at the marks) give
for the marks (5236, 1) and (5246, 1). SDSS spec-0266-51602-0031: a window of the COADD spectrum
around H-alpha and the survey's own SPZLINE values for that line.
"""
import sys
from pathlib import Path

import numpy as np
from astropy.io import fits
from scipy.optimize import curve_fit

source, target = Path(sys.argv[1]), Path(sys.argv[2])


def write_table(path, x, y):
    with open(path, "w", newline="") as out:
        for a, b in zip(x, y):
            out.write(f"{a!r} {b!r}\r\n")


def read_table(path):
    data = np.loadtxt(path)
    return data[:, 0], data[:, 1]


def direct(x, y, x1, y1, x2, y2):
    """Flux, W, centre, peak, FWHM and continuum at the centre as the manual defines them."""
    lo, hi = min(x1, x2), max(x1, x2)
    cont = lambda v: y1 + (y2 - y1) * ((v - x1) / (x2 - x1))
    mid = x[:-1] + (x[1:] - x[:-1]) / 2
    edges = np.concatenate([[x[0] - (x[1] - x[0]) / 2], mid, [x[-1] + (x[-1] - x[-2]) / 2]])
    width = np.clip(np.minimum(edges[1:], hi) - np.maximum(edges[:-1], lo), 0, None)
    pos = np.clip(x, lo, hi)
    c = cont(pos)
    excess = y - c
    used = width > 0
    flux = np.sum((excess * width)[used])
    ew = np.sum(((1 - y / c) * width)[used])
    centre = np.sum((pos * abs(excess) * width)[used]) / np.sum((abs(excess) * width)[used])
    inside = np.where((x >= lo) & (x <= hi))[0]
    k = inside[np.argmax(abs(excess[inside]))]
    peak = excess[k]
    half = peak / 2
    s = 1 if half > 0 else -1

    def crossing(step):
        j = k
        while True:
            n = j + step
            g0, g1 = s * excess[j] - s * half, s * excess[n] - s * half
            if g1 <= 0:
                return x[j] + (x[n] - x[j]) * (g0 / (g0 - g1))
            j = n

    fwhm = abs(crossing(1) - crossing(-1))
    return dict(flux=flux, ew=ew, centre=centre, peak=peak, fwhm=fwhm, continuum=cont(centre))


def gaussian(x, y, x1, y1, x2, y2, start):
    lo, hi = min(x1, x2), max(x1, x2)
    cont = lambda v: y1 + (y2 - y1) * ((v - x1) / (x2 - x1))
    use = (x >= lo) & (x <= hi)
    xs, ys = x[use], y[use] - cont(x[use])
    model = lambda v, a, m, s: a * np.exp(-((v - m) / s) ** 2 / 2)
    p, cov = curve_fit(model, xs, ys, p0=[start["peak"], start["centre"], start["fwhm"] / 2.3548200450309493],
                       xtol=1e-14, ftol=1e-14, maxfev=10000)
    err = np.sqrt(np.diag(cov))
    return dict(amplitude=p[0], centre=p[1], sigma=abs(p[2]), amplitude_err=err[0], centre_err=err[1],
                sigma_err=err[2], flux=p[0] * abs(p[2]) * np.sqrt(2 * np.pi))


def write_values(path, comment, values):
    with open(path, "w", newline="") as out:
        out.write(f"# {comment}\n")
        for key, value in values.items():
            out.write(f"{key} {float(value)!r}\n")


# UM669: pixels 7380 to 7459 (0-based) hold the line at 5241 A and continuum on both sides.
with fits.open(source / "UM669_nF.fits") as um669:
    header = um669[0].header
    flux = um669[0].data.astype(float)
pixel = np.arange(1, flux.size + 1)
wavelength = 10 ** (header["CRVAL1"] + (pixel - header["CRPIX1"]) * header["CDELT1"])
write_table(target / "um669_5241.txt", wavelength[7380:7460], flux[7380:7460])
x, y = read_table(target / "um669_5241.txt")
marks = (5236.0, 1.0, 5246.0, 1.0)
measured = direct(x, y, *marks)
fitted = gaussian(x, y, *marks, measured)
write_values(target / "um669_5241_direct.txt", "numpy, marks (5236, 1) (5246, 1)", measured)
write_values(target / "um669_5241_gaussian.txt", "scipy curve_fit, marks (5236, 1) (5246, 1)", fitted)

# SDSS: the COADD spectrum around H-alpha and the survey's own fit of that line.
with fits.open(source / "spec-0266-51602-0031.fits") as sdss:
    coadd = sdss["COADD"].data
    lines = sdss["SPZLINE"].data
sdss_wavelength = 10 ** coadd["loglam"].astype(float)
write_table(target / "sdss_halpha.txt", sdss_wavelength[2340:2400], coadd["flux"].astype(float)[2340:2400])
row = lines[lines["LINENAME"] == "H_alpha"][0]
observed = row["LINEWAVE"] * (1 + row["LINEZ"])
write_values(target / "sdss_halpha_spzline.txt", "SPZLINE H_alpha: centre (A), sigma (A), area, area error",
             dict(centre=observed, sigma=observed * row["LINESIGMA"] / 299792.458, area=row["LINEAREA"],
                  area_err=row["LINEAREA_ERR"]))
