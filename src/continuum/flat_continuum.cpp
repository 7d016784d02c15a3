/*
 * Normalises the spectrum by a flat continuum at the latest picked Y.
 */
#include "continuum/flat_continuum.h"

#include "continuum/continuum_normalisation.h"

void Button21Click(App& app)
{
    const Extended level = app.state.LastPickY;
    // Written negated so a NaN level is refused as well.
    if (!(level > 0)) {
        app.ui.showMessage("INCORECT CONTINUM");
        return;
    }
    publishContinuum(app, [level](Extended) { return level; });
}
