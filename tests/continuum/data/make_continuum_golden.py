#!/usr/bin/python3
"""Makes the golden continua of cases.tsv with IRAF's onedspec.continuum (run once; the tests never need IRAF).

Writes the fixtures syn_curved.txt (a curved continuum with absorption lines) and l5g_cruz09.txt (the real
spectrum L5g_0355+11_Cruz09.fits as text, through astropy), then for every case a FITS copy of its fixture
with a linear wavelength axis, runs `continuum interactive=no type=fit` in irafcl and writes the continuum
IRAF fitted, one value a line with 9 significant digits (every single-precision value exactly), into
golden/CASE.txt. IRAF works in single precision: the fixtures hold single-precision values so both
programs fit the same numbers.

Usage: /usr/bin/python3 make_continuum_golden.py   (needs irafcl with noao.onedspec, and astropy)
"""
import math
import os
import pathlib
import subprocess
import tempfile

import numpy as np
from astropy.io import fits

HERE = pathlib.Path(__file__).resolve().parent
REAL_SPECTRUM = pathlib.Path('/work/shared/data/spectra/L5g_0355+11_Cruz09.fits')


def write_fixture(path, xs, ys):
    with open(path, 'w') as out:
        for x, y in zip(xs, ys):
            out.write(f'{np.float32(x):.9g} {np.float32(y):.9g}\n')


def make_fixtures():
    xs = [4000 + 2.5 * i for i in range(200)]
    ys = [100 + 0.01 * (x - 4000) + 5e-5 * (x - 4200) ** 2
          - 30 * math.exp(-0.5 * ((x - 4200) / 5) ** 2)
          - 12 * math.exp(-0.5 * ((x - 4380) / 3) ** 2)
          + 0.8 * math.sin(0.37 * i) for i, x in enumerate(xs)]
    write_fixture(HERE / 'syn_curved.txt', xs, ys)
    with fits.open(REAL_SPECTRUM) as hdus:
        header = hdus[0].header
        flux = hdus[0].data
        xs = [header['CRVAL1'] + header['CDELT1'] * (i + 1 - header['CRPIX1']) for i in range(len(flux))]
        write_fixture(HERE / 'l5g_cruz09.txt', xs, flux)


def read_fixture(path):
    xs, ys = [], []
    for line in open(path):
        parts = line.split()
        if len(parts) < 2:
            continue
        xs.append(float(parts[0]))
        ys.append(float(parts[1]))
    return xs, ys


def linear_fits(xs, ys, path):
    # Single-precision X of an even grid are even to about 1e-7 of their size.
    step = (xs[-1] - xs[0]) / (len(xs) - 1)
    assert np.allclose(np.diff(xs), step, rtol=1e-3), path
    header = fits.Header()
    header['CRVAL1'] = xs[0]
    header['CDELT1'] = step
    header['CD1_1'] = step
    header['CRPIX1'] = 1.0
    header['CTYPE1'] = 'LINEAR'
    header['DC-FLAG'] = 0
    fits.PrimaryHDU(np.asarray(ys, dtype=np.float32), header).writeto(path, overwrite=True)


def run_case(work, case):
    name, fixture, function, order, low, high, iterations, grow, average, sample = case[:10]
    xs, ys = read_fixture(HERE / fixture)
    linear_fits(xs, ys, work / f'{name}.fits')
    script = work / f'{name}.cl'
    settings = (f'interactive=no, wavescale=yes, logscale=no, listonly=no, logfiles="", sample="{sample}", '
                f'naverage={average}, function="{function}", order={order}, low_reject={low}, '
                f'high_reject={high}, niterate={iterations}, grow={grow}')
    # type=data with replace=yes puts the fit in place of the points rejected by the last iteration.
    script.write_text(
        'noao\nonedspec\n'
        f'continuum ("{name}.fits", "{name}_fit.fits", type="fit", replace=no, {settings})\n'
        f'continuum ("{name}.fits", "{name}_clean.fits", type="data", replace=yes, {settings})\n'
        'logout\n')
    subprocess.run(['irafcl'], stdin=open(script), cwd=work, check=True, capture_output=True,
                   env=dict(os.environ, USER=os.environ.get('USER', 'golden')))
    with fits.open(work / f'{name}_fit.fits') as hdus:
        fitted = hdus[0].data
    assert len(fitted) == len(xs), name
    with open(HERE / 'golden' / f'{name}.txt', 'w') as out:
        for value in fitted:
            out.write(f'{np.float32(value):.9g}\n')
    # The X of the rejected points, where the groups of the fit are the points themselves.
    if abs(int(average)) < 2:
        with fits.open(work / f'{name}_clean.fits') as hdus:
            cleaned = hdus[0].data
        with open(HERE / 'golden' / f'{name}.rejected', 'w') as out:
            for x, y, c in zip(xs, ys, cleaned):
                if np.float32(y) != np.float32(c):
                    out.write(f'{np.float32(x):.9g}\n')


def main():
    make_fixtures()
    (HERE / 'golden').mkdir(exist_ok=True)
    cases = [line.rstrip('\n').split('\t') for line in open(HERE / 'cases.tsv')
             if line.strip() and not line.startswith('#')]
    with tempfile.TemporaryDirectory() as temp:
        for case in cases:
            run_case(pathlib.Path(temp), case)
            print('made', case[0])


if __name__ == '__main__':
    main()
