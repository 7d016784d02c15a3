#!/usr/bin/python3
"""Golden values for the operations tests, made once with Debian's numpy and scipy:

    cd tests/operations/data && /usr/bin/python3 make_golden.py

Smoothing away from the ends comes from scipy.ndimage (uniform_filter1d, gaussian_filter1d,
median_filter); within a half-width of an end the window shrinks symmetrically, written out here in numpy.
σ is propagated by hand: σ_out² = Σ k² σ². The rebin is a transcription of SpectRes (Carnall 2017,
arXiv:1705.05165) in numpy; specutils 1.9.1's resampler is not used (it is wrong on uneven pixels).
The real spectrum is 300 pixels of NGC4151sic2a.fits (WAVE, FLUX, ERROR of its table, read with
astropy) from the project's shared spectra (linetools' test files, BSD-3).
"""
import sys

import numpy as np
from astropy.io import fits
from scipy import ndimage

rng = np.random.default_rng(20261213)
n = 60
i = np.arange(n)
x = 6500.0 + 0.8 * i + 0.004 * i * i
y = 1.0 + 0.6 * np.exp(-0.5 * ((x - 6540.0) / 3.0) ** 2) + rng.normal(0.0, 0.05, n)
sigma = 0.03 + 0.04 * rng.random(n)


def write(name, columns):
    with open(name, "w") as f:
        for row in zip(*columns):
            f.write(" ".join(repr(float(v)) for v in row) + "\n")


def shrunk(half, k, n):
    return min(half, k, n - 1 - k)


def boxcar(width, y, sigma):
    n = len(y)
    half = width // 2
    out = ndimage.uniform_filter1d(y, width)
    s = np.sqrt(ndimage.uniform_filter1d(sigma ** 2, width) / width)
    for k in range(n):
        h = shrunk(half, k, n)
        if h < half:
            out[k] = y[k - h:k + h + 1].mean()
            s[k] = np.sqrt((sigma[k - h:k + h + 1] ** 2).sum()) / (2 * h + 1)
    return out, s


def gaussian(sd, y, sigma):
    n = len(y)
    radius = int(4.0 * sd + 0.5)
    out = ndimage.gaussian_filter1d(y, sd, truncate=4.0)
    s = np.empty(n)
    for k in range(n):
        h = shrunk(radius, k, n)
        j = np.arange(-h, h + 1)
        w = np.exp(-0.5 * (j / sd) ** 2)
        w /= w.sum()
        if h < radius:
            out[k] = (w * y[k - h:k + h + 1]).sum()
        s[k] = np.sqrt((w ** 2 * sigma[k - h:k + h + 1] ** 2).sum())
    return out, s


def median(width, y, sigma):
    n = len(y)
    half = width // 2
    out = ndimage.median_filter(y, size=width)
    s = np.empty(n)
    for k in range(n):
        h = shrunk(half, k, n)
        m = 2 * h + 1
        if h < half:
            out[k] = np.median(y[k - h:k + h + 1])
        s[k] = sigma[k] if m == 1 else np.sqrt(np.pi / (2 * m) * (sigma[k - h:k + h + 1] ** 2).mean())
    return out, s


def edges(centres):
    e = np.empty(len(centres) + 1)
    e[1:-1] = (centres[1:] + centres[:-1]) / 2
    e[0] = centres[0] - (centres[1] - centres[0]) / 2
    e[-1] = centres[-1] + (centres[-1] - centres[-2]) / 2
    return e


def spectres(new_x, old_x, old_y, old_s):
    """SpectRes: partial overlaps weighted by the fraction of each old pixel inside the new one."""
    old_e, new_e = edges(old_x), edges(new_x)
    widths = np.diff(old_e)
    f = np.full(len(new_x), np.nan)
    s = np.full(len(new_x), np.nan)
    start = 0
    for j in range(len(new_x)):
        if new_e[j] < old_e[0] or new_e[j + 1] > old_e[-1]:
            continue
        while old_e[start + 1] <= new_e[j]:
            start += 1
        stop = start
        while old_e[stop + 1] < new_e[j + 1]:
            stop += 1
        if stop == start:
            f[j], s[j] = old_y[start], old_s[start]
            continue
        p = np.ones(stop - start + 1)
        p[0] = (old_e[start + 1] - new_e[j]) / widths[start]
        p[-1] = (new_e[j + 1] - old_e[stop]) / widths[stop]
        w = widths[start:stop + 1] * p
        f[j] = (w * old_y[start:stop + 1]).sum() / w.sum()
        s[j] = np.sqrt(((w * old_s[start:stop + 1]) ** 2).sum()) / w.sum()
    return f, s


write("input.txt", [x, y, sigma])
write("boxcar5.txt", boxcar(5, y, sigma))
write("gaussian1.7.txt", gaussian(1.7, y, sigma))
write("median5.txt", median(5, y, sigma))
for name, grid in [("rebin_linear.txt", 6495.0 + 2.3 * np.arange(40)),
                   ("rebin_log.txt", 6499.0 * 10.0 ** (0.00011 * np.arange(60)))]:
    f, s = spectres(grid, x, y, sigma)
    write(name, [grid, f, s])

# A stretch of a real spectrum with its own σ: smoothing and a rebin onto pixels 2.5 times as wide.
spectra = sys.argv[1] if len(sys.argv) > 1 else "/work/shared/data/spectra"
with fits.open(spectra + "/NGC4151sic2a.fits") as hdus:
    row = hdus[1].data[0]
    rx = np.asarray(row["WAVE"], dtype=float)[3000:3300]
    ry = np.asarray(row["FLUX"], dtype=float)[3000:3300]
    rs = np.asarray(row["ERROR"], dtype=float)[3000:3300]
assert np.all(np.isfinite(ry)) and np.all(rs > 0) and np.all(np.diff(rx) > 0)
write("ngc4151_input.txt", [rx, ry, rs])
write("ngc4151_boxcar7.txt", boxcar(7, ry, rs))
write("ngc4151_gaussian2.5.txt", gaussian(2.5, ry, rs))
step = 2.5 * (rx[-1] - rx[0]) / (len(rx) - 1)
grid = rx[0] + step * np.arange(int((rx[-1] - rx[0]) / step) + 2)
f, s = spectres(grid, rx, ry, rs)
write("ngc4151_rebin.txt", [grid, f, s])
