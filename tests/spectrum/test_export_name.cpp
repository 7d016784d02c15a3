// The file name an export dialog proposes from the spectrum's object.
#include "spectrum/export_name.h"

#include <gtest/gtest.h>

namespace {

// Proposes "<object>.<ext>" with edge spaces trimmed and each byte other than letters, digits,
// "+", "-", "." and "_" turned into "_"; an empty object or ".." gives the fallback name.
TEST(ExportName, TheObjectMadeAFileNameElseTheFallback)
{
    struct Case {
        const char* object;
        const char* proposed;
    } cases[] = {
        {"NGC 4151", "NGC_4151.png"},
        {"  UM669 ", "UM669.png"},
        {"2MASS J0355+1133", "2MASS_J0355+1133.png"},
        {"a/b\\c:d*e", "a_b_c_d_e.png"},
        {"M\xE9nage", "M_nage.png"},
        {"sn-2011fe_v1.2", "sn-2011fe_v1.2.png"},
        {"", "plot.png"},
        {"..", "plot.png"},
    };
    for (const Case& c : cases) {
        SpectrumModel model;
        model.observation.object = c.object;
        // The object streamed after a failure shows which case failed.
        EXPECT_EQ(exportFileName(model, "plot", "png"), c.proposed) << c.object;
    }
}

} // namespace
