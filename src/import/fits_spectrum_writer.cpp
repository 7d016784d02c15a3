/*
 * Turns a spectrum's X and Y, with an optional sigma per point, into the bytes of a FITS file.
 * findEvenAxis checks whether X is evenly spaced, either linearly or in log10, and looks for the
 * fewest digits of start and step that give every point back through imageDispersion. When such an
 * axis exists, imageBytes writes a 1-D double image whose X lives only in CRVAL1, CDELT1 and
 * DC-FLAG. Otherwise tableBytes writes a binary table. Both write OBJECT, units and medium, then
 * copy the source's header cards, skipping those isWrittenByTheWriter claims and counting any that
 * cannot be written.
 */
#include "import/fits_spectrum_writer.h"

#include "import/fits_dispersion.h"
#include "import/fits_file.h"
#include "platform/number_conversions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

// Start and step of X itself, or of log10 of X when log10 is set; imageBytes writes them as
// CRVAL1, CDELT1 and DC-FLAG, with CRPIX1 fixed at 1.
struct EvenAxis {
    double start;
    double step;
    bool log10;
    /** Significant digits that write start and step exactly (they are those digits' nearest doubles). */
    int digits = 17;
};

// The step comes from the end points alone, and each value must lie within 1e-9 of that step from
// its place on the line. For 4000, 4000.5, 4001 the step is 0.5 and the tolerance is 5e-10. Fewer
// than two values, or a zero or non-finite step, give no axis.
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
    // Scientific notation with digits-1 places after the point holds `digits` significant digits,
    // so 4000.123 at 3 digits becomes 4.00e+03, which reads back as 4000. If from_chars fails,
    // result keeps the unrounded value.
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
    // CRPIX1 of 1 puts start at the first point, matching imageBytes. Points are compared by their
    // FloatToStr text with '.' as separator, not as doubles, so differences below the printed
    // digits are ignored.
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
    // Digits rise from 1, so the first count that passes is the shortest. For a measured start
    // 4000.0000000001 and step 0.49999999999, one digit already gives 4000 and 0.5. When even 17
    // digits fail, there is no axis and the spectrum goes into a table.
    for (int digits = 1; digits <= 17; ++digits) {
        const EvenAxis rounded{withDigits(measured.start, digits), withDigits(measured.step, digits),
                               measured.log10, digits};
        if (rounded.step != 0 && givesTheSameText(rounded, x))
            return rounded;
    }
    return std::nullopt;
}

// Values are converted from Extended to double.
std::optional<EvenAxis> findEvenAxis(std::span<const Extended> x)
{
    const std::vector<double> values(x.begin(), x.end());
    // When X is linearly spaced but no digit count reproduces it, the log10 test is not tried and
    // the result is empty.
    if (auto linear = evenSpacing(values, false))
        return exactAxis(*linear, x);
    std::vector<double> logs(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A log10 axis needs every value above zero; a zero, a negative value or a NaN ends the
        // search.
        if (!(values[i] > 0))
            return std::nullopt;
        logs[i] = std::log10(values[i]);
    }
    if (auto logarithmic = evenSpacing(logs, true))
        return exactAxis(*logarithmic, x);
    return std::nullopt;
}

// Bytes outside space to '~' become '?', so each byte of a multibyte UTF-8 character turns into
// its own '?'. The text is cut to 68 bytes before the replacement.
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
    // fits_update_key_str replaces an OBJECT card that is already there rather than adding a
    // second one.
    fits_update_key_str(file.get(), "OBJECT", object.c_str(), "title of the spectrum", &status);
    FitsFile::check(status, "OBJECT cannot be written");
}

bool isCommentary(const std::string& keyword)
{
    // A blank keyword counts as commentary too, so cardText writes it as keyword text followed by
    // the comment, without a value.
    return keyword.empty() || keyword == "COMMENT" || keyword == "HISTORY";
}

std::string quoted(const std::string& text)
{
    // The quote-doubling happens after fitsText has cut the text to 68 characters. A short value
    // is padded with blanks, so "ab" becomes 'ab      '.
    std::string result = "'";
    for (char c : fitsText(text)) {
        result += c;
        if (c == '\'')
            result += '\'';
    }
    // A string value holds at least eight characters between its quotes.
    if (result.size() < 9)
        result.append(9 - result.size(), ' ');
    return result + "'";
}

// FITS keywords: up to 8 of A-Z, 0-9, '-', '_'; a longer one is an ESO HIERARCH keyword (words of those
// characters and '.', separated by blanks). cfitsio writes whatever it is given.
bool isValidKeyword(std::string_view keyword)
{
    // Lowercase letters are refused in every keyword. Blanks and dots are allowed only in keywords
    // longer than 8 characters.
    const bool hierarch = keyword.size() > 8;
    return !keyword.empty() && std::all_of(keyword.begin(), keyword.end(), [hierarch](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               (hierarch && (c == ' ' || c == '.'));
    });
}

// One card of 80 characters (or fewer: cfitsio pads it) as the file had it; none for a keyword FITS
// does not allow.
std::optional<std::string> cardText(const HeaderCard& card)
{
    // A keyword with a character that is not allowed gives no card at all, and writeHeaderCards
    // counts it as left out.
    if (!card.keyword.empty() && !isValidKeyword(card.keyword))
        return std::nullopt;
    if (isCommentary(card.keyword)) {
        // Commentary cards are padded to 8 characters by hand, and the comment follows in column 9
        // with no value indicator.
        std::string text = card.keyword;
        text.resize(8, ' ');
        return (text + fitsText(card.comment)).substr(0, 80);
    }
    // CONTINUE cards are assembled by hand rather than through fits_make_key; only a text value
    // gets quotes.
    if (card.keyword == "CONTINUE")
        return ("CONTINUE  " + (card.text ? quoted(card.value) : card.value) +
                (card.comment.empty() ? "" : " / " + fitsText(card.comment)))
            .substr(0, 80);
    std::string value = card.text ? quoted(card.value) : fitsText(card.value);
    // The buffer is zero-filled and sized to cfitsio's card length, so the returned text always
    // ends within it.
    char text[FLEN_CARD] = {};
    int status = 0;
    const std::string comment = fitsText(card.comment);
    fits_make_key(card.keyword.c_str(), value.data(), comment.c_str(), text, &status);
    if (status != 0) {
        // The error message is cleared so that a refused card leaves nothing in cfitsio's error
        // stack for later checks to report.
        fits_clear_errmsg();
        return std::nullopt;
    }
    return text;
}

// Writes the cards back; a card cfitsio refuses (a keyword FITS does not allow) is left out and counted,
// so that one odd card does not stop the export.
std::size_t writeHeaderCards(const FitsFile& file, const std::vector<HeaderCard>& cards)
{
    // Only the first card of each value keyword is written, and later duplicates are dropped.
    // fits_write_record appends, so kept cards follow the writer's own keys in source order.
    std::size_t leftOut = 0;
    std::set<std::string, std::less<>> written;
    bool lastWritten = false;
    for (const HeaderCard& card : cards) {
        bool write = true;
        // A CONTINUE card shares the fate of the nearest earlier card that is not a CONTINUE. Its
        // value is lost if that card was skipped, but it is still tried when that card was
        // attempted and refused by cardText.
        if (card.keyword == "CONTINUE")
            write = lastWritten;
        else if (card.keyword == "COMMENT")
            write = !isWrittenByTheWriter(card);
        else if (!isCommentary(card.keyword))
            write = !isWrittenByTheWriter(card) && written.count(card.keyword) == 0;
        if (card.keyword != "CONTINUE")
            lastWritten = write;
        if (!write)
            continue;
        if (!isCommentary(card.keyword) && card.keyword != "CONTINUE")
            written.insert(card.keyword);
        const std::optional<std::string> text = cardText(card);
        int status = 0;
        if (text)
            fits_write_record(file.get(), text->c_str(), &status);
        if (!text || status != 0) {
            fits_clear_errmsg();
            ++leftOut;
        }
    }
    return leftOut;
}

/** CUNIT1 and BUNIT when given, and AIRORVAC when known. */
void writeUnitAndMedium(const FitsFile& file, std::string_view spectralUnit, std::string_view fluxUnit,
                        WavelengthMedium medium)
{
    // status carries across the calls, and cfitsio routines do nothing once status is nonzero, so
    // one check at the end reports the first failure.
    int status = 0;
    if (!spectralUnit.empty())
        fits_update_key_str(file.get(), "CUNIT1", fitsText(spectralUnit).c_str(), "unit of X", &status);
    if (!fluxUnit.empty())
        fits_update_key_str(file.get(), "BUNIT", fitsText(fluxUnit).c_str(), "unit of Y", &status);
    if (medium != WavelengthMedium::Unknown)
        fits_update_key_str(file.get(), "AIRORVAC", medium == WavelengthMedium::Air ? "air" : "vac",
                            "wavelengths in air or vacuum", &status);
    FitsFile::check(status, "the units cannot be written");
}

std::string imageBytes(const EvenAxis& axis, std::vector<double>& y, const std::string& object,
                       const FitsExportExtras& extras, std::size_t& cardsLeftOut)
{
    FitsFile file;
    int status = 0;
    // The whole spectrum is one image row of `length` doubles; y is non-const only because
    // fits_write_img takes a plain pointer.
    long length = static_cast<long>(y.size());
    fits_create_img(file.get(), DOUBLE_IMG, 1, &length, &status);
    // WAVE and AWAV are linear axes in the FITS world coordinates; a log-linear axis stays LINEAR and
    // says air or vacuum by AIRORVAC alone.
    const char* ctype = axis.log10 || extras.medium == WavelengthMedium::Unknown ? "LINEAR"
                        : extras.medium == WavelengthMedium::Air                 ? "AWAV"
                                                                                 : "WAVE";
    fits_update_key_str(file.get(), "CTYPE1", ctype, "X evenly spaced", &status);
    // A negative decimals count makes cfitsio write that many significant digits. CRVAL1 and
    // CDELT1 use exactly the digits exactAxis tested, so the reader gets the same doubles back.
    fits_update_key_dbl(file.get(), "CRPIX1", 1.0, -17, "reference pixel", &status);
    fits_update_key_dbl(file.get(), "CRVAL1", axis.start, -axis.digits,
                        axis.log10 ? "log10 of X at CRPIX1" : "X at CRPIX1", &status);
    fits_update_key_dbl(file.get(), "CDELT1", axis.step, -axis.digits,
                        axis.log10 ? "log10 step of X" : "step of X", &status);
    int flag = axis.log10 ? 1 : 0;
    fits_update_key(file.get(), TINT, "DC-FLAG", &flag, axis.log10 ? "X log-linear" : "X linear", &status);
    FitsFile::check(status, "the image header cannot be written");
    writeObject(file, object);
    writeUnitAndMedium(file, extras.spectralUnit, extras.fluxUnit, extras.medium);
    // Header cards come after the axis and unit keys, and isWrittenByTheWriter drops source cards
    // such as CRVAL1 or BUNIT, so they cannot contradict what was written here.
    cardsLeftOut = writeHeaderCards(file, extras.header);
    fits_write_img(file.get(), TDOUBLE, 1, length, y.data(), &status);
    FitsFile::check(status, "the image cannot be written");
    if (!extras.sigma.empty()) {
        // Sigma is copied into doubles and written as a second image HDU named ERROR with the same
        // length as Y.
        std::vector<double> sigma(extras.sigma.begin(), extras.sigma.end());
        fits_create_img(file.get(), DOUBLE_IMG, 1, &length, &status);
        fits_update_key_str(file.get(), "EXTNAME", "ERROR", "sigma of each pixel", &status);
        if (!extras.fluxUnit.empty())
            fits_update_key_str(file.get(), "BUNIT", fitsText(extras.fluxUnit).c_str(), "unit of sigma",
                                &status);
        fits_write_img(file.get(), TDOUBLE, 1, length, sigma.data(), &status);
        FitsFile::check(status, "the ERROR image cannot be written");
    }
    return file.takeBytes();
}

std::string tableBytes(std::vector<double>& x, std::vector<double>& y, const std::string& object,
                       const FitsExportExtras& extras, std::size_t& cardsLeftOut)
{
    FitsFile file;
    int status = 0;
    // The primary HDU has no data (NAXIS 0) and holds OBJECT, AIRORVAC and the copied cards. The
    // spectrum goes into the table extension created next.
    fits_create_img(file.get(), BYTE_IMG, 0, nullptr, &status);
    FitsFile::check(status, "the primary HDU cannot be written");
    writeObject(file, object);
    // The table's columns carry the units.
    writeUnitAndMedium(file, {}, {}, extras.medium);
    cardsLeftOut = writeHeaderCards(file, extras.header);
    char wave[] = "WAVE";
    char flux[] = "FLUX";
    char error[] = "ERROR";
    char format[] = "1D";
    std::string spectralUnit = fitsText(extras.spectralUnit);
    std::string fluxUnit = fitsText(extras.fluxUnit);
    char* names[] = {wave, flux, error};
    char* formats[] = {format, format, format};
    // The ERROR column reuses the flux unit; when both units are empty, no TUNIT keys are written
    // at all.
    char* units[] = {spectralUnit.data(), fluxUnit.data(), fluxUnit.data()};
    const bool withSigma = !extras.sigma.empty();
    const bool withUnits = !spectralUnit.empty() || !fluxUnit.empty();
    // The format "1D" gives one double per row per column. With two columns, the third name and
    // unit are ignored.
    fits_create_tbl(file.get(), BINARY_TBL, static_cast<LONGLONG>(x.size()), withSigma ? 3 : 2, names,
                    formats, withUnits ? units : nullptr, "SPECTRUM", &status);
    FitsFile::check(status, "the table cannot be made");
    // OBJECT is written again so that the table HDU carries the title as well as the primary HDU.
    writeObject(file, object);
    fits_write_col(file.get(), TDOUBLE, 1, 1, 1, static_cast<LONGLONG>(x.size()), x.data(), &status);
    fits_write_col(file.get(), TDOUBLE, 2, 1, 1, static_cast<LONGLONG>(y.size()), y.data(), &status);
    if (withSigma) {
        std::vector<double> sigma(extras.sigma.begin(), extras.sigma.end());
        fits_write_col(file.get(), TDOUBLE, 3, 1, 1, static_cast<LONGLONG>(sigma.size()), sigma.data(),
                       &status);
    }
    FitsFile::check(status, "the table cannot be written");
    return file.takeBytes();
}

} // namespace

bool isWrittenByTheWriter(const HeaderCard& card)
{
    // A COMMENT card counts as the writer's own only when it contains one of these two phrases;
    // every other COMMENT is copied.
    if (card.keyword == "COMMENT")
        return card.comment.find("FITS (Flexible Image Transport System) format is") != std::string::npos ||
               card.comment.find("2001A&A...376..359H") != std::string::npos;
    const std::string_view keyword = card.keyword;
    static const std::set<std::string, std::less<>> exact{
        "SIMPLE", "BITPIX", "EXTEND", "PCOUNT", "GCOUNT", "TFIELDS", "XTENSION", "EXTNAME", "END", "CHECKSUM",
        "DATASUM", "BSCALE", "BZERO", "BLANK", "DC-FLAG", "WCSDIM", "OBJECT", "BUNIT", "AIRORVAC", "VACUUM",
        "THEAP", "EXTVER", "EXTLEVEL",
        // The tile compression of the source's image: the export is not compressed.
        "ZIMAGE", "ZCMPTYPE", "ZBITPIX", "ZNAXIS", "ZMASKCMP", "ZSIMPLE", "ZTENSION", "ZEXTEND", "ZBLOCKED",
        "ZPCOUNT", "ZGCOUNT", "ZHECKSUM", "ZDATASUM", "ZQUANTIZ", "ZDITHER0", "ZBLANK", "ZSCALE", "ZZERO",
        "ZTHEAP", "ZTABLE", "ZTILELEN"};
    if (exact.count(keyword) != 0)
        return true;
    // Keywords with an axis or column number: NAXISn, TTYPEn, CRVALn, CD1_1, WAT1_001, ...
    static const std::array<std::string_view, 28> numbered{
        "NAXIS", "TTYPE", "TFORM", "TUNIT", "TNULL", "TSCAL",  "TZERO", "TDIM", "TDISP", "TLMIN",
        "TLMAX", "CRVAL", "CDELT", "CRPIX", "CTYPE", "CUNIT",  "CROTA", "CD",   "PC",    "WAT",
        "LTV",   "LTM",   "ZTILE", "ZNAME", "ZVAL",  "ZNAXIS", "ZFORM", "ZCTYP"};
    // A stem matches only when a digit follows it. CDELT1 matches through the CDELT stem, while
    // "CD" on its own catches CD1_1 but not CDELT.
    for (std::string_view stem : numbered)
        if (keyword.size() > stem.size() && keyword.substr(0, stem.size()) == stem &&
            std::isdigit(static_cast<unsigned char>(keyword[stem.size()])))
            return true;
    // Bare NAXIS has no digit after it, so the stem loop misses it and it is matched here.
    return keyword == "NAXIS";
}

FitsExport writeFitsSpectrum(std::span<const Extended> x, std::span<const Extended> y,
                             std::string_view object, const FitsExportExtras& extras)
{
    std::vector<double> ys(y.begin(), y.end());
    const std::string title = fitsText(object);
    const bool withSigma = !extras.sigma.empty();
    FitsExport written;
    // An image is preferred whenever X can be rebuilt exactly from start and step; any other X
    // falls back to the table.
    if (const std::optional<EvenAxis> axis = findEvenAxis(x)) {
        written.bytes = imageBytes(*axis, ys, title, extras, written.cardsLeftOut);
        written.layout = std::string(axis->log10 ? "a 1-D image with a log-linear axis"
                                                 : "a 1-D image with a linear axis") +
                         (withSigma ? " and an ERROR image" : "");
        return written;
    }
    std::vector<double> xs(x.begin(), x.end());
    written.bytes = tableBytes(xs, ys, title, extras, written.cardsLeftOut);
    written.layout = withSigma ? "a binary table with columns WAVE, FLUX and ERROR"
                               : "a binary table with columns WAVE and FLUX";
    return written;
}
