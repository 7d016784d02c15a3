#!/usr/bin/python3
"""Golden barycentric and heliocentric corrections from astropy (Debian python3-astropy 5.2.1).

Run: /usr/bin/python3 tests/velocity/data/make_barycentric_golden.py > tests/velocity/data/barycentric_golden.txt
UT1 is taken as UTC (delta_ut1_utc = 0), as the program does; IERS is never downloaded.
"""
import warnings

import astropy.units as u
from astropy.coordinates import EarthLocation, SkyCoord
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
warnings.simplefilter("ignore")

# name, ra, dec (deg), UTC mid-exposure, lat, east lon (deg), height (m): sites as observatories.txt has them.
SDSS_TAI = 4458436689.74  # spec-0266-51602-0031.fits: TAI (s since MJD 0), RA/DEC cards, SDSS 2.5-M at APO
sdss_time = Time(SDSS_TAI / 86400.0, format="mjd", scale="tai").utc
cases = [
    ("sdss-0266-51602-0031", 145.89219, 0.059372, sdss_time.isot, 32.78, -105.82, 2798),
    ("paranal-2019", 83.822083, -5.391111, "2019-12-01T03:00:00.000", -24.625, -70.40333333, 2635),
    ("keck-2010", 10.684708, 41.26875, "2010-08-15T12:30:00.000", 19.82833333, -155.47833333, 4160),
    ("saao-2023-pole", 0.0, -89.5, "2023-03-21T20:00:00.000", -32.37944444, 20.81069444, 1798),
    ("lapalma-2005", 279.234735, 38.783689, "2005-06-30T23:59:59.500", 28.75833333, -17.88, 2327),
]
print("# name ra dec time_utc lat lon height v_barycentric_m_s v_heliocentric_m_s")
for name, ra, dec, iso, lat, lon, height in cases:
    t = Time(iso, scale="utc")
    t.delta_ut1_utc = 0.0
    site = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, height * u.m)
    target = SkyCoord(ra * u.deg, dec * u.deg, frame="icrs")
    bary = target.radial_velocity_correction("barycentric", obstime=t, location=site).to(u.m / u.s).value
    helio = target.radial_velocity_correction("heliocentric", obstime=t, location=site).to(u.m / u.s).value
    print(f"{name} {ra!r} {dec!r} {t.isot} {lat!r} {lon!r} {height!r} {bary:.6f} {helio:.6f}")
