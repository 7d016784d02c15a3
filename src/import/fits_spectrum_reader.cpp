#include "import/fits_spectrum_reader.h"

#include "import/column_roles.h"
#include "import/fits_dispersion.h"
#include "import/fits_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct Hdu {
    int number = 0;
    int type = IMAGE_HDU;
    std::string name;
    std::vector<long long> axes;

    std::string label() const
    {
        const std::string shown = name.empty() && number == 0 ? "PRIMARY" : name;
        return "HDU " + std::to_string(number) + (shown.empty() ? "" : " (" + shown + ")");
    }
    long long pixels() const
    {
        if (axes.empty())
            return 0;
        long long count = 1;
        for (long long length : axes)
            count =
                length <= 0 || count > std::numeric_limits<long long>::max() / length ? 0 : count * length;
        return count;
    }
    bool isOneDimensional() const
    {
        return !axes.empty() && axes[0] > 0 &&
               std::all_of(axes.begin() + 1, axes.end(), [](long long n) { return n == 1; });
    }
};

/** A column with its place, unit and how many numbers it holds in all rows together. */
struct Column {
    int number = 0;
    std::string name;
    std::string unit;
    ColumnRole role = ColumnRole::Other;
};

/** One way to read a spectrum from the file. */
struct Candidate {
    enum class Kind { FluxAndWavelengthImages, Image, Table } kind;
    Hdu hdu;
    Hdu wavelengthHdu;
    Column wavelength;
    Column flux;
    int maskColumn = 0;
    Column sigma;
};

/**
 * The text keywords of a table's header, looked up in its cards read once: cfitsio would scan the whole
 * header for every TUNITn a column lacks, which for a table of hundreds of columns is most of an import.
 * The first card of a keyword counts, as a look-up by name finds it; a card that is no string is read
 * through cfitsio as before.
 */
class ColumnKeywords {
  public:
    explicit ColumnKeywords(const std::vector<HeaderCard>& cards)
    {
        for (const HeaderCard& card : cards)
            first_.emplace(card.keyword, &card);
    }

    /** The keyword's text in the current HDU (which is the cards' own); nothing when it is absent. */
    std::optional<std::string> text(const FitsFile& file, const std::string& key) const
    {
        const auto found = first_.find(key);
        if (found == first_.end())
            return std::nullopt;
        return found->second->text ? found->second->value : file.text(key.c_str());
    }

  private:
    std::unordered_map<std::string_view, const HeaderCard*> first_;
};

/** Values believed of a tile-compressed image: millions of points, far more than a table holds. */
constexpr unsigned long long MaxCompressedValues = 1ULL << 24;

class FitsSpectrumReader {
  public:
    explicit FitsSpectrumReader(std::string bytes) : fileSize_(bytes.size()), file_(std::move(bytes)) {}
    FitsSpectrumReader(const std::filesystem::path& file, std::size_t size) : fileSize_(size), file_(file) {}

    ImportedSpectrum read()
    {
        hdus_ = survey();
        const std::vector<Hdu>& hdus = hdus_;
        const std::vector<Candidate> candidates = findCandidates(hdus);
        if (candidates.empty())
            throw SpectrumFormatError(
                "it holds no 1-D spectrum (no 1-D image, no FLUX and WAVELENGTH images, no "
                "table with wavelength and flux columns)");
        if (candidates.size() > 1) {
            std::string list;
            for (const Candidate& candidate : candidates)
                list += (list.empty() ? "" : ", ") + candidate.hdu.label();
            throw SpectrumFormatError("it holds more than one spectrum (" + list + "); none is chosen");
        }
        const Candidate& chosen = candidates.front();
        ImportedSpectrum spectrum;
        switch (chosen.kind) {
        case Candidate::Kind::FluxAndWavelengthImages:
            spectrum = readImagePair(chosen);
            break;
        case Candidate::Kind::Image:
            spectrum = readImage(chosen.hdu);
            break;
        case Candidate::Kind::Table:
            spectrum = readTable(chosen);
            break;
        }
        describe(spectrum, chosen.hdu);
        return spectrum;
    }

  private:
    // The primary header (where the observation is described), then the spectrum's own HDU.
    void describe(ImportedSpectrum& spectrum, const Hdu& hdu)
    {
        spectrum.header = cardsOf(0);
        if (hdu.number != 0) {
            const std::vector<HeaderCard>& own = cardsOf(hdu.number);
            spectrum.header.insert(spectrum.header.end(), own.begin(), own.end());
        }
        if (spectrum.fluxUnit.empty())
            if (const HeaderCard* bunit = findCard(spectrum.header, "BUNIT"))
                spectrum.fluxUnit = bunit->value;
        const WavelengthMedium said = mediumOf(spectrum.header);
        if (said != WavelengthMedium::Unknown)
            spectrum.medium = said;
    }

    // σ from an image HDU named as an uncertainty (ERROR, IVAR, VAR, ...), one value per pixel.
    void sigmaFromImages(ImportedSpectrum& spectrum, const Hdu& flux, long long pixels)
    {
        for (const Hdu& hdu : hdus_) {
            const SigmaKind kind = sigmaKind(hdu.name);
            if (hdu.number == flux.number || hdu.type != IMAGE_HDU || kind == SigmaKind::None)
                continue;
            const std::string source =
                hdu.name + " HDU (" + std::to_string(hdu.number) + ")" + sigmaConversionNote(kind);
            if (!hdu.isOneDimensional() || hdu.pixels() < pixels) {
                ignoreSigma(spectrum, source, static_cast<std::size_t>(hdu.pixels()));
                return;
            }
            attachSigma(spectrum, kind, imageValues(hdu, pixels), source);
            return;
        }
    }

    std::vector<Hdu> survey()
    {
        std::vector<Hdu> hdus;
        const int count = file_.hduCount();
        for (int number = 0; number < count; ++number) {
            Hdu hdu;
            hdu.number = number;
            hdu.type = file_.moveTo(number);
            hdu.name = upper(file_.text("EXTNAME").value_or(""));
            checkComplete(hdu);
            if (hdu.type == IMAGE_HDU) {
                int status = 0;
                int dimensions = 0;
                fits_get_img_dim(file_.get(), &dimensions, &status);
                FitsFile::check(status, hdu.label() + " has no readable image size");
                LONGLONG lengths[9] = {};
                dimensions = std::clamp(dimensions, 0, 9);
                fits_get_img_sizell(file_.get(), dimensions, lengths, &status);
                FitsFile::check(status, hdu.label() + " has no readable image size");
                hdu.axes.assign(lengths, lengths + dimensions);
            }
            hdus.push_back(std::move(hdu));
        }
        return hdus;
    }

    // The data size of the header: |BITPIX| / 8 x GCOUNT x (PCOUNT + NAXIS1 x NAXIS2 x ...).
    void checkComplete(const Hdu& hdu)
    {
        LONGLONG headStart = 0, dataStart = 0, dataEnd = 0;
        int status = 0;
        fits_get_hduaddrll(file_.get(), &headStart, &dataStart, &dataEnd, &status);
        FitsFile::check(status, hdu.label() + " cannot be found");
        const double axes = file_.number("NAXIS").value_or(0);
        double size = axes > 0 ? 1 : 0;
        for (int axis = 1; axis <= axes && axis <= 999; ++axis)
            size *= file_.number(("NAXIS" + std::to_string(axis)).c_str()).value_or(0);
        size = (size + file_.number("PCOUNT").value_or(0)) * file_.number("GCOUNT").value_or(1) *
               std::abs(file_.number("BITPIX").value_or(8)) / 8;
        const double needed = static_cast<double>(dataStart) + size;
        if (needed > static_cast<double>(fileSize_))
            // A claim beyond any file is not written out as an integer, which could not hold it.
            throw SpectrumFormatError(hdu.label() + " needs " +
                                      (needed < 1e18 ? std::to_string(static_cast<long long>(needed))
                                                     : std::string("more than 10^18")) +
                                      " bytes, the file has " + std::to_string(fileSize_) +
                                      ": it is truncated");
    }

    std::vector<Candidate> findCandidates(const std::vector<Hdu>& hdus)
    {
        std::vector<Candidate> candidates;
        const Hdu* flux = namedImage(hdus, {"FLUX"});
        const Hdu* wavelength = namedImage(hdus, {"WAVELENGTH", "WAVE"});
        if (flux != nullptr && wavelength != nullptr) {
            candidates.push_back(
                {Candidate::Kind::FluxAndWavelengthImages, *flux, *wavelength, {}, {}, 0, {}});
        } else {
            const auto firstImage = std::find_if(hdus.begin(), hdus.end(), [](const Hdu& hdu) {
                return hdu.type == IMAGE_HDU && hdu.pixels() > 0;
            });
            if (firstImage != hdus.end() && (firstImage->isOneDimensional() || isMultispec(*firstImage)))
                candidates.push_back({Candidate::Kind::Image, *firstImage, {}, {}, {}, 0, {}});
        }
        for (const Hdu& hdu : hdus)
            if (hdu.type != IMAGE_HDU)
                addTableCandidate(hdu, candidates);
        return candidates;
    }

    const Hdu* namedImage(const std::vector<Hdu>& hdus, std::initializer_list<const char*> names)
    {
        const Hdu* found = nullptr;
        for (const Hdu& hdu : hdus) {
            if (hdu.type != IMAGE_HDU ||
                std::none_of(names.begin(), names.end(), [&](const char* name) { return hdu.name == name; }))
                continue;
            if (found != nullptr)
                throw SpectrumFormatError("it has more than one image named " + hdu.name + " (" +
                                          found->label() + ", " + hdu.label() + ")");
            found = &hdu;
        }
        return found;
    }

    bool isMultispec(const Hdu& hdu)
    {
        file_.moveTo(hdu.number);
        return upper(file_.text("CTYPE1").value_or("")) == "MULTISPE";
    }

    void addTableCandidate(const Hdu& hdu, std::vector<Candidate>& candidates)
    {
        file_.moveTo(hdu.number);
        int columns = 0;
        int status = 0;
        fits_get_num_cols(file_.get(), &columns, &status);
        FitsFile::check(status, hdu.label() + " has no readable columns");
        const ColumnKeywords keywords(cardsOf(hdu.number));
        file_.moveTo(hdu.number);
        std::vector<Column> wavelengths;
        std::vector<Column> fluxes;
        int mask = 0;
        Column sigma;
        for (int number = 1; number <= columns; ++number) {
            const std::string index = std::to_string(number);
            Column column{number, keywords.text(file_, "TTYPE" + index).value_or(""),
                          keywords.text(file_, "TUNIT" + index).value_or(""), ColumnRole::Other};
            column.role = columnRole(column.name);
            if (column.role == ColumnRole::Wavelength || column.role == ColumnRole::LogWavelength)
                wavelengths.push_back(column);
            else if (column.role == ColumnRole::Flux)
                fluxes.push_back(column);
            else if (upper(column.name) == "AND_MASK")
                mask = number;
            else if (sigma.number == 0 && sigmaKind(column.name) != SigmaKind::None)
                sigma = column;
        }
        if (wavelengths.empty() || fluxes.empty())
            return;
        if (wavelengths.size() > 1 || fluxes.size() > 1)
            throw SpectrumFormatError(hdu.label() + " has " + std::to_string(wavelengths.size()) +
                                      " wavelength and " + std::to_string(fluxes.size()) +
                                      " flux columns; which pair is the spectrum is not clear");
        candidates.push_back(
            {Candidate::Kind::Table, hdu, {}, wavelengths.front(), fluxes.front(), mask, sigma});
    }

    /** The values of the current image HDU (at most `count` from the start), NaN for blank ones. */
    std::vector<double> imageValues(const Hdu& hdu, long long count)
    {
        file_.moveTo(hdu.number);
        guardSize(count, hdu.label());
        std::vector<double> values(static_cast<std::size_t>(count));
        double blank = std::numeric_limits<double>::quiet_NaN();
        int anyBlank = 0;
        int status = 0;
        fits_read_img(file_.get(), TDOUBLE, 1, count, &blank, values.data(), &anyBlank, &status);
        FitsFile::check(status, hdu.label() + " cannot be read");
        return values;
    }

    /** How many numbers a column holds in all rows together, refused before anything is read. */
    long long columnCount(const Hdu& hdu, const Column& column)
    {
        file_.moveTo(hdu.number);
        int status = 0;
        int type = 0;
        long repeat = 0;
        long width = 0;
        LONGLONG rows = 0;
        fits_get_coltype(file_.get(), column.number, &type, &repeat, &width, &status);
        fits_get_num_rowsll(file_.get(), &rows, &status);
        const std::string what = columnName(hdu, column);
        FitsFile::check(status, what + " cannot be read");
        if (type < 0 || type == TSTRING || type == TLOGICAL || type == TBIT)
            throw SpectrumFormatError(what + " does not hold plain numbers");
        // -1: more than a count can hold.
        const long long count = rows <= 0 || repeat <= 0                                 ? 0
                                : rows <= std::numeric_limits<long long>::max() / repeat ? rows * repeat
                                                                                         : -1;
        guardSize(count, what);
        return count;
    }

    std::string columnName(const Hdu& hdu, const Column& column) const
    {
        return "column " + column.name + " of " + hdu.label();
    }

    /** The `count` numbers of a column (see columnCount), NaN for blank ones. */
    std::vector<double> columnValues(const Hdu& hdu, const Column& column, long long count)
    {
        file_.moveTo(hdu.number);
        std::vector<double> values(static_cast<std::size_t>(count));
        double blank = std::numeric_limits<double>::quiet_NaN();
        int anyBlank = 0;
        int status = 0;
        fits_read_col(file_.get(), TDOUBLE, column.number, 1, 1, count, &blank, values.data(), &anyBlank,
                      &status);
        FitsFile::check(status, columnName(hdu, column) + " cannot be read");
        return values;
    }

    // The flags are read a slice at a time: a whole column of them as integers would take eight
    // bytes a row beside the spectrum.
    std::vector<bool> maskValues(const Hdu& hdu, int column, long long count)
    {
        constexpr long long Slice = 1 << 16;
        int status = 0;
        int type = 0;
        long repeat = 0;
        long width = 0;
        fits_get_coltype(file_.get(), column, &type, &repeat, &width, &status);
        repeat = std::max(repeat, 1L);
        std::vector<bool> masked(static_cast<std::size_t>(count));
        std::vector<long> flags(static_cast<std::size_t>(std::min(count, Slice)));
        for (long long first = 0; first < count && status == 0; first += Slice) {
            const long long length = std::min(Slice, count - first);
            int anyBlank = 0;
            long blank = 0;
            fits_read_col(file_.get(), TLONG, column, 1 + first / repeat, 1 + first % repeat, length, &blank,
                          flags.data(), &anyBlank, &status);
            for (long long i = 0; i < length; ++i)
                masked[static_cast<std::size_t>(first + i)] = flags[static_cast<std::size_t>(i)] != 0;
        }
        FitsFile::check(status, "the and_mask column of " + hdu.label() + " cannot be read");
        return masked;
    }

    // A header may claim more values than the file holds; every value takes at least one byte, so
    // no claim beyond the file's size is believed (and no memory is taken for it). A tile-compressed
    // image (RICE_1, GZIP_1, PLIO_1, ...) holds far more values than bytes; its claim is believed up to
    // MaxCompressedValues, cfitsio checking the tiles as it reads them.
    void guardSize(long long count, const std::string& what) const
    {
        int status = 0;
        const bool compressed = fits_is_compressed_image(file_.get(), &status) != 0 && status == 0;
        fits_clear_errmsg();
        const unsigned long long limit =
            compressed ? std::max<unsigned long long>(fileSize_, MaxCompressedValues) : fileSize_;
        if (count == 0)
            throw SpectrumFormatError(what + " holds no values: the spectrum is empty");
        if (count < 0)
            throw SpectrumFormatError(what + " claims more values than can be counted: it is damaged");
        if (static_cast<unsigned long long>(count) > limit)
            throw SpectrumFormatError(what + " claims " + std::to_string(count) +
                                      " values, which the file cannot hold: it is truncated or damaged");
    }

    std::string unitNote(const std::string& unit) const { return unit.empty() ? "" : " (" + unit + ")"; }

    std::string imageUnit()
    {
        if (auto unit = file_.text("CUNIT1"))
            return *unit;
        // IRAF names the unit in WAT1 ("wtype=linear label=Wavelength units=angstroms").
        const std::string wat1 = file_.text("WAT1_001").value_or("");
        const std::size_t at = wat1.find("units=");
        if (at == std::string::npos)
            return "";
        const std::size_t end = wat1.find(' ', at);
        return wat1.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
    }

    /**
     * WAT2_001, WAT2_002, ... of HDU `hdu` joined, up to the first number missing. The header is read once: a
     * look-up by name searches it from the card last read, so cards in reverse order would make it
     * quadratic in the header.
     */
    std::string multispecText(int hdu)
    {
        constexpr std::size_t MaxCards = 999;
        std::vector<std::optional<std::string>> parts(MaxCards);
        for (const HeaderCard& card : cardsOf(hdu)) {
            const std::string_view key = card.keyword;
            if (key.size() != 8 || key.substr(0, 5) != "WAT2_" ||
                key.substr(5).find_first_not_of("0123456789") != std::string_view::npos)
                continue;
            const std::size_t number = std::stoul(std::string(key.substr(5)));
            // The first card of a number counts, as a look-up by name finds it.
            if (number >= 1 && number <= MaxCards && !parts[number - 1])
                parts[number - 1] = card.value;
        }
        std::string wat2;
        for (const std::optional<std::string>& part : parts) {
            if (!part)
                break;
            // Each card carries 68 characters; the blanks at the end are dropped, which may separate
            // two words.
            wat2 += *part + std::string(part->size() < 68 ? 68 - part->size() : 0, ' ');
        }
        return wat2;
    }

    ImportedSpectrum readImage(const Hdu& hdu)
    {
        file_.moveTo(hdu.number);
        const std::string ctype = upper(file_.text("CTYPE1").value_or(""));
        std::string unit = imageUnit();
        // The unit alone, without the axis type the message adds to it.
        std::string spectralUnit = unit;
        DispersionAxis axis;
        long long pixels = hdu.axes[0];
        guardSize(pixels, hdu.label());
        if (ctype == "MULTISPE") {
            const MultispecAperture aperture = firstMultispecAperture(multispecText(hdu.number));
            if (aperture.pixels > 0)
                pixels = std::min(pixels, aperture.pixels);
            axis = multispecDispersion(aperture, static_cast<std::size_t>(pixels));
        } else {
            AxisKeys keys{ctype,
                          file_.number("CRVAL1"),
                          file_.number("CDELT1"),
                          file_.number("CD1_1"),
                          file_.number("CRPIX1"),
                          file_.number("DC-FLAG"),
                          file_.number("COEFF0"),
                          file_.number("COEFF1")};
            axis = imageDispersion(keys, static_cast<std::size_t>(pixels));
            if (unit.empty() && keys.coeff0)
                unit = "Angstrom";
            spectralUnit = unit;
            if (!ctype.empty() && ctype != "LINEAR" && ctype != "WAVE" && ctype != "WAVE-LOG" &&
                ctype != "LOGLIN" && ctype != "AWAV")
                unit = unit.empty() ? ctype : ctype + ", " + unit;
        }
        const std::string bunit = file_.text("BUNIT").value_or("");
        ImportedSpectrum spectrum;
        spectrum.y = imageValues(hdu, pixels);
        spectrum.x = std::move(axis.x);
        spectrum.source = "from " + hdu.label() + ", X from " + axis.rule + unitNote(unit) +
                          (bunit.empty() ? "" : ", Y in " + bunit);
        spectrum.spectralUnit = spectralUnit;
        spectrum.fluxUnit = bunit;
        sigmaFromImages(spectrum, hdu, pixels);
        keepValidPoints(spectrum);
        return spectrum;
    }

    ImportedSpectrum readImagePair(const Candidate& candidate)
    {
        const long long fluxPixels = candidate.hdu.pixels();
        const long long wavelengthPixels = candidate.wavelengthHdu.pixels();
        if (!candidate.hdu.isOneDimensional() || !candidate.wavelengthHdu.isOneDimensional() ||
            fluxPixels != wavelengthPixels)
            throw SpectrumFormatError(candidate.hdu.label() + " and " + candidate.wavelengthHdu.label() +
                                      " are not 1-D images of one length (" + std::to_string(fluxPixels) +
                                      " and " + std::to_string(wavelengthPixels) + " pixels)");
        ImportedSpectrum spectrum;
        spectrum.x = imageValues(candidate.wavelengthHdu, wavelengthPixels);
        const std::string unit = file_.text("BUNIT").value_or("");
        spectrum.y = imageValues(candidate.hdu, fluxPixels);
        spectrum.source =
            "from " + candidate.hdu.label() + ", X from " + candidate.wavelengthHdu.label() + unitNote(unit);
        spectrum.spectralUnit = unit;
        spectrum.fluxUnit = file_.text("BUNIT").value_or("");
        sigmaFromImages(spectrum, candidate.hdu, fluxPixels);
        keepValidPoints(spectrum);
        return spectrum;
    }

    ImportedSpectrum readTable(const Candidate& candidate)
    {
        // Both counts are settled before either column is read.
        const long long wavelengthCount = columnCount(candidate.hdu, candidate.wavelength);
        const long long fluxCount = columnCount(candidate.hdu, candidate.flux);
        if (wavelengthCount != fluxCount)
            throw SpectrumFormatError("columns " + candidate.wavelength.name + " and " + candidate.flux.name +
                                      " of " + candidate.hdu.label() + " hold " +
                                      std::to_string(wavelengthCount) + " and " + std::to_string(fluxCount) +
                                      " values");
        ImportedSpectrum spectrum;
        spectrum.x = columnValues(candidate.hdu, candidate.wavelength, wavelengthCount);
        spectrum.y = columnValues(candidate.hdu, candidate.flux, fluxCount);
        std::string unit = candidate.wavelength.unit;
        if (candidate.wavelength.role == ColumnRole::LogWavelength) {
            raiseTenToEach(spectrum.x, "the " + candidate.wavelength.name + " column (log10)");
            // SDSS gives loglam without a unit; its wavelengths are in Angstrom, in vacuum.
            if (unit.empty())
                unit = "Angstrom";
            spectrum.medium = WavelengthMedium::Vacuum;
        }
        std::vector<bool> masked;
        if (candidate.maskColumn != 0)
            masked = maskValues(candidate.hdu, candidate.maskColumn, fluxCount);
        spectrum.source = "from " + candidate.hdu.label() + ", X from " + candidate.wavelength.name +
                          unitNote(unit) +
                          (candidate.flux.unit.empty() ? "" : ", Y in " + candidate.flux.unit);
        spectrum.spectralUnit = unit;
        spectrum.fluxUnit = candidate.flux.unit;
        if (candidate.sigma.number != 0) {
            const long long sigmaCount = columnCount(candidate.hdu, candidate.sigma);
            const std::string source = candidate.sigma.name + " column of " + candidate.hdu.label() +
                                       sigmaConversionNote(sigmaKind(candidate.sigma.name));
            // A column of another length is not read only to be ignored.
            if (sigmaCount != fluxCount)
                ignoreSigma(spectrum, source, static_cast<std::size_t>(sigmaCount));
            else
                attachSigma(spectrum, sigmaKind(candidate.sigma.name),
                            columnValues(candidate.hdu, candidate.sigma, sigmaCount), source);
        }
        keepValidPoints(spectrum, masked);
        return spectrum;
    }

    /** The cards of an HDU, read from the file once however often they are asked for. */
    const std::vector<HeaderCard>& cardsOf(int hdu)
    {
        auto found = cards_.find(hdu);
        if (found == cards_.end()) {
            file_.moveTo(hdu);
            found = cards_.emplace(hdu, file_.cards()).first;
        }
        return found->second;
    }

    std::size_t fileSize_;
    FitsFile file_;
    std::map<int, std::vector<HeaderCard>> cards_;
    std::vector<Hdu> hdus_;
};

constexpr std::size_t CardSize = 80;

bool isAxisLengthCard(std::string_view card)
{
    // "NAXISn  =" with n of one to three digits.
    if (card.substr(0, 5) != "NAXIS" || card.substr(8, 1) != "=")
        return false;
    const std::string_view key = card.substr(5, 3);
    const std::size_t digits = key.find(' ');
    const std::string_view number = key.substr(0, digits);
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos &&
           (digits == std::string_view::npos ||
            key.substr(digits).find_first_not_of(' ') == std::string_view::npos);
}

/** Where the END card of the primary header begins, or npos when `bytes` hold none. */
std::size_t primaryHeaderEnd(std::string_view bytes)
{
    for (std::size_t at = 0; at + CardSize <= bytes.size(); at += CardSize)
        if (bytes.substr(at, 8) == "END     ")
            return at;
    return std::string_view::npos;
}

/**
 * Some IRAF-era writers put NAXIS1 further down the primary header than the standard allows, which
 * cfitsio refuses; the cards are moved up behind NAXIS, in the order they came, before cfitsio reads.
 */
std::string withAxisLengthsAfterNaxis(std::string bytes)
{
    const std::size_t end = primaryHeaderEnd(bytes);
    if (end == 0 || end == std::string_view::npos)
        return bytes;
    std::vector<std::string> axisCards;
    std::vector<std::string> otherCards;
    for (std::size_t at = 0; at < end; at += CardSize) {
        const std::string_view card = std::string_view(bytes).substr(at, CardSize);
        (isAxisLengthCard(card) ? axisCards : otherCards).emplace_back(card);
    }
    if (axisCards.empty() || otherCards.size() < 3)
        return bytes;
    // SIMPLE, BITPIX, NAXIS come first in every valid header; the axis lengths follow them.
    std::string ordered;
    for (std::size_t i = 0; i < 3; ++i)
        ordered += otherCards[i];
    for (const std::string& card : axisCards)
        ordered += card;
    for (std::size_t i = 3; i < otherCards.size(); ++i)
        ordered += otherCards[i];
    bytes.replace(0, ordered.size(), ordered);
    return bytes;
}

} // namespace

bool startsLikeFits(std::string_view firstBytes)
{
    // "SIMPLE  =" then blanks up to the logical value T in column 30.
    if (firstBytes.size() < 30 || firstBytes.substr(0, 9) != "SIMPLE  =")
        return false;
    return firstBytes[29] == 'T' && firstBytes.substr(9, 20).find_first_not_of(' ') == std::string_view::npos;
}

bool fitsReadableFromDisk(const std::filesystem::path& file, std::string_view firstBytes, std::uint64_t size)
{
    constexpr std::uint64_t BlockSize = 2880;
    const std::size_t end = primaryHeaderEnd(firstBytes);
    if (size == 0 || size % BlockSize != 0 || file.native().size() >= FLEN_FILENAME - 1 ||
        !startsLikeFits(firstBytes) || end == std::string_view::npos)
        return false;
    const std::string header(firstBytes.substr(0, end + CardSize));
    return withAxisLengthsAfterNaxis(header) == header;
}

ImportedSpectrum readFitsSpectrumFile(const std::filesystem::path& file, std::uint64_t size)
{
    FitsSpectrumReader reader(file, static_cast<std::size_t>(size));
    return reader.read();
}

ImportedSpectrum readFitsSpectrum(std::string bytes)
{
    if (!startsLikeFits(bytes))
        throw SpectrumFormatError("it does not begin as a FITS file (SIMPLE = T)");
    FitsSpectrumReader reader(withAxisLengthsAfterNaxis(std::move(bytes)));
    return reader.read();
}
