#!/usr/bin/python3
"""A template and an object spectrum shifted by a known velocity, from a real spectrum.

Run: /usr/bin/python3 tests/velocity/data/make_shifted_pair.py (writes l5g_template.txt, l5g_shifted_37_5.txt).
Source: ../shared/data/spectra/L5g_0355+11_Cruz09.fits (astropy/specutils test data, BSD-3), pixels 10..1209
(about 6114-7762 Angstrom). The object is the spectrum seen at +37.5 km/s: f_obj(lam) = f(lam / (1 + v/c)),
by linear interpolation (numpy.interp), with Gaussian noise at S/N 50 (seed 28).
"""
import numpy as np
from astropy.io import fits

C_KM_S = 299792.458
V_KM_S = 37.5
hdu = fits.open("/work/shared/data/spectra/L5g_0355+11_Cruz09.fits")[0]
h = hdu.header
flux = hdu.data.astype(float)
lam = h["CRVAL1"] + (np.arange(flux.size) + 1 - h["CRPIX1"]) * h["CDELT1"]
cut = slice(10, 1210)
lam_t, f_t = lam[cut], flux[cut]
f_obj = np.interp(lam_t / (1 + V_KM_S / C_KM_S), lam, flux)
rng = np.random.default_rng(28)
f_obj = f_obj + rng.normal(0.0, np.median(np.abs(f_obj)) / 50.0, f_obj.size)
here = __file__.rsplit("/", 1)[0]
for name, f in (("l5g_template.txt", f_t), ("l5g_shifted_37_5.txt", f_obj)):
    with open(f"{here}/{name}", "w") as out:
        for x, y in zip(lam_t, f):
            out.write(f"{x:.4f} {y:.6e}\n")
