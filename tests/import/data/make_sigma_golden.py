#!/usr/bin/python3
# Expected σ of the three real spectra in spectra/ that carry uncertainties, read with astropy (an
# independent FITS reader). Run once from this folder; the tests read the .sigma.golden files and never
# need Python:  /usr/bin/python3 make_sigma_golden.py
# A pixel is kept when X and Y are finite, the file does not mask it and its σ is finite and above zero
# (an inverse variance of 0 gives no σ). Written: the points kept, those left out, those left out for
# their σ alone, then `index x y sigma` for about twenty points.
import numpy as np
from astropy.io import fits


def spectra():
    with fits.open('spectra/NGC4151sic2a.fits') as f:
        d = f[1].data
        yield ('NGC4151sic2a', d['WAVE'][0].astype(np.float64), d['FLUX'][0].astype(np.float64),
               d['ERROR'][0].astype(np.float64), None)
    with fits.open('spectra/spec-0266-51602-0031.fits') as f:
        d = f[1].data
        ivar = d['ivar'].astype(np.float64)
        with np.errstate(divide='ignore', invalid='ignore'):
            sigma = np.where(ivar > 0, 1.0 / np.sqrt(ivar), np.nan)
        yield ('spec-0266-51602-0031', 10.0 ** d['loglam'].astype(np.float64), d['flux'].astype(np.float64),
               sigma, d['and_mask'] != 0)
    with fits.open('spectra/specexample1.fits') as f:
        yield ('specexample1', f['WAVELENGTH'].data.astype(np.float64), f['FLUX'].data.astype(np.float64),
               f['ERROR'].data.astype(np.float64), None)


for name, x, y, sigma, masked in spectra():
    usable = np.isfinite(x) & np.isfinite(y)
    if masked is not None:
        usable &= ~masked
    good_sigma = np.isfinite(sigma) & (sigma > 0)
    keep = usable & good_sigma
    n = int(keep.sum())
    x, y, sigma = x[keep], y[keep], sigma[keep]
    samples = sorted(set(list(range(0, n, max(1, n // 20))) + [n - 1]))
    with open(name + '.sigma.golden', 'w') as out:
        out.write('points %d\nleft_out %d\nsigma_masked %d\n' % (n, len(keep) - n, int((usable & ~good_sigma).sum())))
        for i in samples:
            out.write('%d %.17g %.17g %.17g\n' % (i, x[i], y[i], sigma[i]))
