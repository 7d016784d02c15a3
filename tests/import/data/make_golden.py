#!/usr/bin/python3
# Expected points of the real spectra in spectra/, read with astropy (an independent FITS reader) and
# the dispersion written out here by hand. Run once from this folder; the tests read the .golden files
# and never need Python:  /usr/bin/python3 make_golden.py
import numpy as np
from astropy.io import fits


def linear(header, n, log10=False):
    p = np.arange(1, n + 1, dtype=np.float64)
    x = header['CRVAL1'] + (p - header['CRPIX1']) * header['CDELT1']
    return 10.0 ** x if log10 else x


def spectra():
    with fits.open('spectra/L5g_0355+11_Cruz09.fits') as f:
        y = f[0].data.astype(np.float64)
        yield 'L5g_0355+11_Cruz09', linear(f[0].header, len(y)), y, None
    with fits.open('spectra/UM669_nF.fits') as f:
        y = f[0].data.astype(np.float64)
        yield 'UM669_nF', linear(f[0].header, len(y), log10=True), y, None
    with fits.open('spectra/gbt_1d.fits') as f:
        y = f[0].data.astype(np.float64)
        yield 'gbt_1d', linear(f[0].header, len(y)), y, None
    with fits.open('spectra/multispec_equispec.fits') as f:
        # spec1 = "1 1 0 14740.266391838 3.5958949648134 1024 0. ...": linear, no redshift.
        y = f[0].data[0, 0, :].astype(np.float64)
        p = np.arange(1, len(y) + 1, dtype=np.float64)
        yield 'multispec_equispec', 14740.266391838 + (p - 1) * 3.5958949648134, y, None
    with fits.open('spectra/spec-0266-51602-0031.fits') as f:
        d = f[1].data
        x = 10.0 ** d['loglam'].astype(np.float64)
        yield 'spec-0266-51602-0031', x, d['flux'].astype(np.float64), d['and_mask'] != 0
    with fits.open('spectra/NGC4151sic2a.fits') as f:
        d = f[1].data
        yield 'NGC4151sic2a', d['WAVE'][0].astype(np.float64), d['FLUX'][0].astype(np.float64), None
    with fits.open('spectra/specexample1.fits') as f:
        yield 'specexample1', f['WAVELENGTH'].data.astype(np.float64), f['FLUX'].data.astype(np.float64), None


for name, x, y, masked in spectra():
    keep = np.isfinite(x) & np.isfinite(y)
    if masked is not None:
        keep &= ~masked
    left_out = int(len(x) - keep.sum())
    x, y = x[keep], y[keep]
    n = len(x)
    samples = sorted(set(list(range(0, n, max(1, n // 20))) + [n - 1]))
    with open(name + '.golden', 'w') as out:
        out.write('points %d\nleft_out %d\n' % (n, left_out))
        for i in samples:
            out.write('%d %.17g %.17g\n' % (i, x[i], y[i]))
