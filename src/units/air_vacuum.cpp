#include "units/air_vacuum.h"

#include <cmath>

double refractiveIndexOfAir(double vacuumAngstrom)
{
    const double s2 = (1e4 / vacuumAngstrom) * (1e4 / vacuumAngstrom);
    return 1 + 8.34254e-5 + 2.406147e-2 / (130 - s2) + 1.5998e-4 / (38.9 - s2);
}

double vacuumToAir(double vacuumAngstrom)
{
    if (!(vacuumAngstrom >= AirVacuumLimitAngstrom))
        return vacuumAngstrom;
    return vacuumAngstrom / refractiveIndexOfAir(vacuumAngstrom);
}

double airToVacuum(double airAngstrom)
{
    // The limit is 2000 Angstrom in vacuum, which is a little less in air: so the two stay inverses there.
    static const double airLimit = vacuumToAir(AirVacuumLimitAngstrom);
    if (!(airAngstrom >= airLimit) || !std::isfinite(airAngstrom))
        return airAngstrom;
    // n changes by ~1e-8 per Angstrom of λ, so each step gains about eight digits.
    constexpr int MaxSteps = 20;
    double vacuum = airAngstrom;
    for (int step = 0; step < MaxSteps; ++step) {
        const double next = airAngstrom * refractiveIndexOfAir(vacuum);
        const bool settled = std::abs(next - vacuum) <= 1e-12 * std::abs(next);
        vacuum = next;
        if (settled)
            break;
    }
    return vacuum;
}
