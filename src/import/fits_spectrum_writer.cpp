#include "import/fits_spectrum_writer.h"

#include "import/fits_file.h"
#include "import/fits_spectrum_reader.h"
#include "platform/number_conversions.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

struct EvenAxis {
    double start;
    double step;
    bool log10;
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
    return EvenAxis{values[0], step, log10};
}

std::optional<EvenAxis> findEvenAxis(const std::vector<double>& x)
{
    if (auto linear = evenSpacing(x, false))
        return linear;
    std::vector<double> logs(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!(x[i] > 0))
            return std::nullopt;
        logs[i] = std::log10(x[i]);
    }
    return evenSpacing(logs, true);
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
    fits_update_key_dbl(file.get(), "CRVAL1", axis.start, -17,
                        axis.log10 ? "log10 of X at CRPIX1" : "X at CRPIX1", &status);
    fits_update_key_dbl(file.get(), "CDELT1", axis.step, -17, axis.log10 ? "log10 step of X" : "step of X",
                        &status);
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

// The image stands for the points only if reading it back gives each X its table text again.
bool readsBackTheSame(const std::string& bytes, std::span<const Extended> x)
{
    try {
        const ImportedSpectrum back = readFitsSpectrum(bytes);
        if (back.x.size() != x.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (FloatToStr(back.x[i], '.') != FloatToStr(x[i], '.'))
                return false;
        return true;
    } catch (const SpectrumFormatError&) {
        return false;
    }
}

} // namespace

FitsExport writeFitsSpectrum(std::span<const Extended> x, std::span<const Extended> y,
                             std::string_view object)
{
    std::vector<double> xs(x.begin(), x.end());
    std::vector<double> ys(y.begin(), y.end());
    const std::string title = fitsText(object);
    if (const std::optional<EvenAxis> axis = findEvenAxis(xs)) {
        std::string bytes = imageBytes(*axis, ys, title);
        if (readsBackTheSame(bytes, x))
            return {std::move(bytes),
                    axis->log10 ? "a 1-D image with a log-linear axis" : "a 1-D image with a linear axis"};
    }
    return {tableBytes(xs, ys, title), "a binary table with columns WAVE and FLUX"};
}
