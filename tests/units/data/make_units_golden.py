#!/usr/bin/python3
"""Golden cases for the spectral units, made once with Debian's python3-astropy 5.2.1:

    /usr/bin/python3 make_units_golden.py > units_golden.txt

Each line: KIND VALUE FROM TO EXPECTED [REST_ANGSTROM]. KIND is `spectral` (u.spectral()), `optical`,
`radio`, `relativistic` (u.doppler_*, the rest wavelength last, in vacuum) or `flux` (u.spectral_density at the
vacuum wavelength given last). astropy 5.2.1 has no air/vacuum function: those cases are the IAU formula
(Morton 2000) computed here once, `vac2air` directly and `air2vac` by bisection to full precision (the program
iterates instead)."""
from astropy import units as u

UNITS = {"Angstrom": u.AA, "nm": u.nm, "um": u.um, "Hz": u.Hz, "GHz": u.GHz, "cm-1": u.cm ** -1,
         "eV": u.eV, "km/s": u.km / u.s}
FLUX = {"erg/s/cm2/Angstrom": u.erg / u.s / u.cm ** 2 / u.AA, "erg/s/cm2/Hz": u.erg / u.s / u.cm ** 2 / u.Hz,
        "Jy": u.Jy, "mJy": u.mJy}


def line(*fields):
    print(" ".join(repr(f) if isinstance(f, float) else str(f) for f in fields))


wavelengths = [1215.67, 3800.142571433, 4862.68, 6564.61, 10000.0, 21000.0, 2.0691782622e8]
for wavelength in wavelengths:
    for name, unit in UNITS.items():
        if name == "km/s":
            continue
        value = (wavelength * u.AA).to(unit, equivalencies=u.spectral()).value
        line("spectral", wavelength, "Angstrom", name, float(value))
# From other units back to Angstrom and across.
for value, name in [(14.4883, "GHz"), (1.5e15, "Hz"), (2.5, "eV"), (15000.0, "cm-1"), (0.6563, "um")]:
    for target in ["Angstrom", "nm", "GHz", "eV", "cm-1"]:
        converted = (value * UNITS[name]).to(UNITS[target], equivalencies=u.spectral()).value
        line("spectral", value, name, target, float(converted))

rest = 6564.61
for convention, equivalency in [("optical", u.doppler_optical), ("radio", u.doppler_radio),
                                 ("relativistic", u.doppler_relativistic)]:
    for wavelength in [3800.0, 6000.0, 6564.61, 6600.0, 7000.0, 9200.0]:
        velocity = (wavelength * u.AA).to(u.km / u.s, equivalencies=equivalency(rest * u.AA)).value
        line(convention, wavelength, "Angstrom", "km/s", float(velocity), rest)
    for velocity in [-120000.0, -3000.0, 0.0, 525.8, 30000.0, 250000.0]:
        wavelength = (velocity * u.km / u.s).to(u.AA, equivalencies=equivalency(rest * u.AA)).value
        line(convention, velocity, "km/s", "Angstrom", float(wavelength), rest)
        frequency = (velocity * u.km / u.s).to(u.GHz, equivalencies=equivalency(rest * u.AA)).value
        line(convention, velocity, "km/s", "GHz", float(frequency), rest)

for wavelength in [3800.0, 6564.61, 9200.0, 21000.0]:
    for source, unit in FLUX.items():
        for target, target_unit in FLUX.items():
            if source == target:
                continue
            converted = (1.7 * unit).to(target_unit, equivalencies=u.spectral_density(wavelength * u.AA)).value
            line("flux", 1.7, source, target, float(converted), wavelength)


def refraction(vacuum):
    s2 = (1e4 / vacuum) ** 2
    return 1 + 8.34254e-5 + 2.406147e-2 / (130 - s2) + 1.5998e-4 / (38.9 - s2)


def vac2air(vacuum):
    return vacuum / refraction(vacuum)


def air2vac(air):
    low, high = air, air * 1.001
    for _ in range(200):
        middle = (low + high) / 2
        if vac2air(middle) < air:
            low = middle
        else:
            high = middle
    return (low + high) / 2


for vacuum in [2000.0, 2500.0, 3727.092, 4862.68, 5008.24, 6564.61, 8500.36, 10000.0, 25000.0]:
    line("vac2air", vacuum, "vacuum", "air", vac2air(vacuum))
for air in [2000.0, 3933.663, 5889.95, 6562.8, 6583.45, 7593.7, 10000.0, 25000.0]:
    line("air2vac", air, "air", "vacuum", air2vac(air))
