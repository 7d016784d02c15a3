#pragma once

#include "script/batch_input.h"

#include <filesystem>
#include <string>
#include <vector>

/** @brief The bits of a catalogue row's `quality` (0: nothing to say). */
enum QualityBit : unsigned {
    QualityUnreadable = 1,      // the input is missing or cannot be read
    QualityOutsideSpectrum = 2, // a step named a value the spectrum does not cover
    QualityNotConverged = 4,    // a fit did not converge
    QualityTooFewPoints = 8,    // a fit or measurement had too few points
    QualityNoSigma = 16,        // the measurement has no errors from σ (the table has none)
    QualityFailed = 32,         // the script failed on the input for another reason
    QualityTimedOut = 64,       // the input took longer than --timeout allows
};

/** @brief One value of a catalogue row; `number` when it is written as a number. */
struct CatalogueCell {
    std::string name;
    std::string value;
    bool number = false;
    /** @brief A value the program reported as undefined: empty in CSV, null in JSON. */
    bool missing = false;
};
using CatalogueRow = std::vector<CatalogueCell>;

/** @brief What every row carries of where it came from. */
struct CatalogueProvenance {
    std::string programVersion;
    std::string scriptSha256;
};

/**
 * @brief The rows of one input: one for each `measure:` line it printed (`measurement` counting from
 * 1), or one with `measurement` 0 when it measured nothing. Each row has file, row (the spectrum within
 * the file: 1), measurement, status, reason, quality, the measure line's quantities as `measure_NAME`,
 * the continuum source of the `mark` before it, the last `continuum:` and `xcorr:` quantities as
 * `continuum_NAME` and `xcorr_NAME`, program_version and script_sha256.
 */
std::vector<CatalogueRow> catalogueRows(const BatchOutcome& outcome, const CatalogueProvenance& provenance);

/** @brief The quality bits of an input as a whole (those of its measurements aside). */
unsigned inputQuality(const BatchOutcome& outcome);

/** @brief Every column any row has, in the order first seen. */
std::vector<std::string> catalogueColumns(const std::vector<CatalogueRow>& rows);

/** @brief The rows as CSV: a header of every column any row has (in the order first seen), CR LF. */
std::string catalogueCsv(const std::vector<CatalogueRow>& rows);

/** @brief The rows as JSON lines, one object a row, CR LF. */
std::string catalogueJsonLines(const std::vector<CatalogueRow>& rows);

/** @brief Whether a catalogue file of this name can be written: .csv, .jsonl or .fits. */
bool isCatalogueName(const std::filesystem::path& file);

/** @brief Writes the rows, replacing the file whole, as its extension says; FileError when it cannot. */
void writeCatalogue(const std::filesystem::path& file, const std::vector<CatalogueRow>& rows);

/**
 * @brief `--merge-catalogues OUT IN...`: the catalogues IN (all .csv, .jsonl or .fits, as OUT) joined in
 * order into OUT, CSV and FITS columns united (a FITS catalogue must be simple: see readCatalogueFits).
 * std::runtime_error naming the file at fault; nothing is written then.
 */
void mergeCatalogues(const std::filesystem::path& out, const std::vector<std::filesystem::path>& ins);
