#include "import/fits_spectrum_writer.h"

#include "import/fits_dispersion.h"
#include "import/fits_file.h"
#include "platform/number_conversions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

struct EvenAxis {
    double start;
    double step;
    bool log10;
    /** Significant digits that write start and step exactly (they are those digits' nearest doubles). */
    int digits = 17;
};

std::optional<EvenAxis> evenSpacing(const std::vector<double>& values, bool log10)
{
    const std::size_t n = values.size();
    if (n < 2)
        return std::nullopt;
    const double step = (values[n - 1] - values[0]) / static_cast<double>(n - 1);
    if (!std::isfinite(step) || step == 0)
        return std::nullopt;
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(values[i] - (values[0] + static_cast<double>(i) * step)) > 1e-9 * std::abs(step))
            return std::nullopt;
    return EvenAxis{values[0], step, log10, 17};
}

/** The double nearest to `value` rounded to `digits` significant digits: what a header card written
 * with that many digits reads back as. */
double withDigits(double value, int digits)
{
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

// Whether the axis, computed as the reader computes it, gives every point its table text.
bool givesTheSameText(const EvenAxis& axis, std::span<const Extended> x)
{
    AxisKeys keys;
    keys.crval1 = axis.start;
    keys.cdelt1 = axis.step;
    keys.crpix1 = 1.0;
    keys.dcFlag = axis.log10 ? 1.0 : 0.0;
    const DispersionAxis computed = imageDispersion(keys, x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        if (FloatToStr(computed.x[i], '.') != FloatToStr(x[i], '.'))
            return false;
    return true;
}

/**
 * The table text keeps 15 digits, so the start and step measured from it carry rounding errors that
 * would change the last digit of some points. Pipelines write start and step with few digits; the
 * shortest decimal start and step that give every point its text back are used.
 */
std::optional<EvenAxis> exactAxis(const EvenAxis& measured, std::span<const Extended> x)
{
    for (int digits = 1; digits <= 17; ++digits) {
        const EvenAxis rounded{withDigits(measured.start, digits), withDigits(measured.step, digits),
                               measured.log10, digits};
        if (rounded.step != 0 && givesTheSameText(rounded, x))
            return rounded;
    }
    return std::nullopt;
}

std::optional<EvenAxis> findEvenAxis(std::span<const Extended> x)
{
    const std::vector<double> values(x.begin(), x.end());
    if (auto linear = evenSpacing(values, false))
        return exactAxis(*linear, x);
    std::vector<double> logs(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!(values[i] > 0))
            return std::nullopt;
        logs[i] = std::log10(values[i]);
    }
    if (auto logarithmic = evenSpacing(logs, true))
        return exactAxis(*logarithmic, x);
    return std::nullopt;
}

std::string fitsText(std::string_view text)
{
    // Header values hold printable ASCII only, 68 characters at most.
    std::string result;
    for (char c : text.substr(0, 68))
        result += c >= ' ' && c <= '~' ? c : '?';
    return result;
}

void writeObject(const FitsFile& file, const std::string& object)
{
    int status = 0;
    fits_update_key_str(file.get(), "OBJECT", object.c_str(), "title of the spectrum", &status);
    FitsFile::check(status, "OBJECT cannot be written");
}

std::string imageBytes(const EvenAxis& axis, std::vector<double>& y, const std::string& object)
{
    FitsFile file;
    int status = 0;
    long length = static_cast<long>(y.size());
    fits_create_img(file.get(), DOUBLE_IMG, 1, &length, &status);
    fits_update_key_str(file.get(), "CTYPE1", "LINEAR", "X evenly spaced", &status);
    fits_update_key_dbl(file.get(), "CRPIX1", 1.0, -17, "reference pixel", &status);
    fits_update_key_dbl(file.get(), "CRVAL1", axis.start, -axis.digits,
                        axis.log10 ? "log10 of X at CRPIX1" : "X at CRPIX1", &status);
    fits_update_key_dbl(file.get(), "CDELT1", axis.step, -axis.digits,
                        axis.log10 ? "log10 step of X" : "step of X", &status);
    int flag = axis.log10 ? 1 : 0;
    fits_update_key(file.get(), TINT, "DC-FLAG", &flag, axis.log10 ? "X log-linear" : "X linear", &status);
    FitsFile::check(status, "the image header cannot be written");
    writeObject(file, object);
    fits_write_img(file.get(), TDOUBLE, 1, length, y.data(), &status);
    FitsFile::check(status, "the image cannot be written");
    return file.takeBytes();
}

std::string tableBytes(std::vector<double>& x, std::vector<double>& y, const std::string& object)
{
    FitsFile file;
    int status = 0;
    fits_create_img(file.get(), BYTE_IMG, 0, nullptr, &status);
    FitsFile::check(status, "the primary HDU cannot be written");
    writeObject(file, object);
    char wave[] = "WAVE";
    char flux[] = "FLUX";
    char format[] = "1D";
    char* names[] = {wave, flux};
    char* formats[] = {format, format};
    fits_create_tbl(file.get(), BINARY_TBL, static_cast<LONGLONG>(x.size()), 2, names, formats, nullptr,
                    "SPECTRUM", &status);
    FitsFile::check(status, "the table cannot be made");
    writeObject(file, object);
    fits_write_col(file.get(), TDOUBLE, 1, 1, 1, static_cast<LONGLONG>(x.size()), x.data(), &status);
    fits_write_col(file.get(), TDOUBLE, 2, 1, 1, static_cast<LONGLONG>(y.size()), y.data(), &status);
    FitsFile::check(status, "the table cannot be written");
    return file.takeBytes();
}

} // namespace

FitsExport writeFitsSpectrum(std::span<const Extended> x, std::span<const Extended> y,
                             std::string_view object)
{
    std::vector<double> ys(y.begin(), y.end());
    const std::string title = fitsText(object);
    if (const std::optional<EvenAxis> axis = findEvenAxis(x))
        return {imageBytes(*axis, ys, title),
                axis->log10 ? "a 1-D image with a log-linear axis" : "a 1-D image with a linear axis"};
    std::vector<double> xs(x.begin(), x.end());
    return {tableBytes(xs, ys, title), "a binary table with columns WAVE and FLUX"};
}
