#pragma once

/**
 * @brief Air and vacuum wavelengths by the IAU standard (Morton 2000, ApJS 130, 403, eq. 3, after Ciddor
 * 1996): n - 1 = 8.34254e-5 + 2.406147e-2 / (130 - s^2) + 1.5998e-4 / (38.9 - s^2), s = 1e4 / λ_vac with
 * λ_vac in Angstrom, and λ_air = λ_vac / n. By the IAU convention wavelengths below 2000 Angstrom are
 * quoted in vacuum only, so they are left as they are both ways.
 */
inline constexpr double AirVacuumLimitAngstrom = 2000;

/** @brief The refractive index of standard air at a vacuum wavelength in Angstrom (Morton 2000). */
double refractiveIndexOfAir(double vacuumAngstrom);

/** @brief λ_air = λ_vac / n(λ_vac); wavelengths below 2000 Angstrom unchanged. */
double vacuumToAir(double vacuumAngstrom);

/**
 * @brief The inverse: λ_vac = λ_air n(λ_vac), found by iteration from λ_vac = λ_air until a step
 * changes it by less than 1e-12 of itself (three or four steps); below the air wavelength of 2000 Angstrom
 * (1999.352) unchanged.
 */
double airToVacuum(double airAngstrom);
