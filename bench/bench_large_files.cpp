// Large and hostile table files given on the command line: start-up loads the file into the right
// table, copies it to F0.txt, reads it (Preplot, ScanTable) and plots. A FITS file is imported instead:
// every pixel into the spectrum model, the window question answered with the window it proposes (the
// first 30000 points) into the table. Each case generates its file in a temporary drive and reports the
// outcome the user sees, the time and the peak memory of the process.
//
// SPECDESK_LARGE_MB sets the size of the big files (default 100; the single line is a tenth of it).
// Peak memory is the process's high-water mark, so run one case per process for its own figure
// (bench/large_files_table.sh does):
//   bench_large_files --benchmark_filter=table_of_short_lines

#include "app/rooms.h"
#include "app/startup.h"
#include "core/app_context.h"
#include "core/command_runner.h"
#include "platform/bitmap_file.h"
#include "support/null_ui.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::size_t largeBytes()
{
    const char* text = std::getenv("SPECDESK_LARGE_MB");
    const std::size_t megabytes = text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : 100;
    return megabytes * 1024 * 1024;
}

// The user sees only the last message or error of the start-up.
class LastMessageUi : public NullUi {
  public:
    void showMessage(const std::string& text) override { seen = "message: " + text.substr(0, 80); }
    void reportError(const std::string& text) override
    {
        seen = "error: " + text.substr(0, 60) +
               (text.size() > 60 ? "... (" + std::to_string(text.size()) + " bytes)" : "");
    }

    // The window a large FITS import proposes is taken as it is.
    std::optional<Form> ask(const Form& form) override { return form; }

    std::string seen = "nothing";
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Writes `size` bytes made by `piece` (called repeatedly for the next chunk) to `file`.
void writeGenerated(const fs::path& file, std::size_t size, const std::function<std::string()>& piece)
{
    std::ofstream out(file, std::ios::binary);
    std::size_t written = 0;
    while (written < size) {
        std::string chunk = piece();
        if (written + chunk.size() > size)
            chunk.resize(size - written);
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        written += chunk.size();
    }
}

// FITS: header cards of 80 characters, header and data each padded to whole blocks of 2880 bytes,
// numbers big-endian.
constexpr std::size_t FitsBlock = 2880;

std::string card(const std::string& keyword, const std::string& value)
{
    std::string text = keyword;
    text.resize(8, ' ');
    text += "= " + std::string(value.size() < 20 ? 20 - value.size() : 0, ' ') + value;
    text.resize(80, ' ');
    return text;
}

void writeHeader(std::ofstream& out, const std::vector<std::string>& cards)
{
    std::string header;
    for (const std::string& text : cards)
        header += text;
    header += std::string("END").append(77, ' ');
    header.resize((header.size() + FitsBlock - 1) / FitsBlock * FitsBlock, ' ');
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
}

template <class Value> void appendBigEndian(std::string& out, Value value)
{
    using Bits = std::conditional_t<sizeof(Value) == 4, std::uint32_t, std::uint64_t>;
    const auto bits = std::bit_cast<Bits>(value);
    for (int shift = 8 * sizeof(Value) - 8; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xff);
}

// `count` rows made by `row` (appending a row's bytes), written in chunks, then the padding of the block.
void writeData(std::ofstream& out, std::size_t count,
               const std::function<void(std::string&, std::size_t)>& row)
{
    std::string chunk;
    std::size_t written = 0;
    for (std::size_t i = 0; i < count; ++i) {
        row(chunk, i);
        if (chunk.size() >= 1 << 20 || i + 1 == count) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            written += chunk.size();
            chunk.clear();
        }
    }
    const std::string padding((FitsBlock - written % FitsBlock) % FitsBlock, '\0');
    out.write(padding.data(), static_cast<std::streamsize>(padding.size()));
}

double fluxAt(std::size_t i)
{
    return 1.0 + 0.25 * std::sin(static_cast<double>(i) * 1e-3);
}

// A 1-D image of `Value` pixels filling the large size, X from a linear axis.
template <class Value> void writeFitsImage(const fs::path& file)
{
    std::ofstream out(file, std::ios::binary);
    const std::size_t pixels = (largeBytes() - FitsBlock) / sizeof(Value);
    writeHeader(out, {card("SIMPLE", "T"), card("BITPIX", sizeof(Value) == 4 ? "-32" : "-64"),
                      card("NAXIS", "1"), card("NAXIS1", std::to_string(pixels)), card("CRVAL1", "3000."),
                      card("CDELT1", "0.01"), card("CRPIX1", "1."), card("CUNIT1", "'Angstrom'")});
    writeData(out, pixels, [](std::string& chunk, std::size_t i) {
        appendBigEndian(chunk, static_cast<Value>(fluxAt(i)));
    });
}

// A wavelength for each row, distinct in a table's 15 digits however many rows there are: successive
// float32 numbers from 1000 on, or steps of 0.001 Angstrom.
float tableWavelength(float, std::size_t row)
{
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(1000.0F) + static_cast<std::uint32_t>(row));
}

double tableWavelength(double, std::size_t row)
{
    return 1000.0 + 0.001 * static_cast<double>(row);
}

// A binary table of scalar rows WAVELENGTH and FLUX of `Value` filling the large size.
template <class Value> void writeFitsTable(const fs::path& file)
{
    std::ofstream out(file, std::ios::binary);
    const std::size_t rows = (largeBytes() - 2 * FitsBlock) / (2 * sizeof(Value));
    const std::string form = sizeof(Value) == 4 ? "'E'" : "'D'";
    writeHeader(out, {card("SIMPLE", "T"), card("BITPIX", "8"), card("NAXIS", "0"), card("EXTEND", "T")});
    writeHeader(out, {card("XTENSION", "'BINTABLE'"), card("BITPIX", "8"), card("NAXIS", "2"),
                      card("NAXIS1", std::to_string(2 * sizeof(Value))), card("NAXIS2", std::to_string(rows)),
                      card("PCOUNT", "0"), card("GCOUNT", "1"), card("TFIELDS", "2"),
                      card("TTYPE1", "'WAVELENGTH'"), card("TFORM1", form), card("TUNIT1", "'Angstrom'"),
                      card("TTYPE2", "'FLUX'"), card("TFORM2", form)});
    writeData(out, rows, [](std::string& chunk, std::size_t i) {
        appendBigEndian(chunk, tableWavelength(Value{}, i));
        appendBigEndian(chunk, static_cast<Value>(fluxAt(i)));
    });
}

void runStartup(benchmark::State& state, const std::function<void(const fs::path&)>& makeFile)
{
    const fs::path drive = fs::temp_directory_path() / ("specdesk-large-" + std::to_string(::getpid()));
    fs::create_directories(drive / "VELK" / "KOLDAR");
    writeBitmapFile(FilePath{"initialBMP.bmp", drive / "VELK" / "initialBMP.bmp"}, Raster::blank16Colour());
    const fs::path table = drive / "user table.txt";
    makeFile(table);
    const double fileMegabytes = static_cast<double>(fs::file_size(table)) / (1024.0 * 1024.0);

    LastMessageUi ui;
    const double startMegabytes = peakMegabytes();
    for (auto _ : state) {
        const auto app = makeProgramApp(ui, DriveMapping(drive), '.');
        runCommand(*app, [&table](App& a) { startpart(a, {table.string()}); });
        state.counters["table_lines"] = app->controls.Memo1.lines.count();
        state.counters["points"] = app->state.PointCount;
    }
    state.counters["file_MB"] = fileMegabytes;
    state.counters["peak_RSS_MB"] = peakMegabytes();
    // What the start-up added to the process's own memory, per megabyte of the file.
    state.counters["added_per_file_MB"] = (peakMegabytes() - startMegabytes) / fileMegabytes;
    state.SetLabel(ui.seen);
    fs::remove_all(drive);
}

void table_of_short_lines(benchmark::State& state)
{
    runStartup(state, [](const fs::path& file) {
        int i = 0;
        writeGenerated(file, largeBytes(),
                       [&i] { return std::to_string(4000 + (i++ % 5000)) + ".50 1.01611\r\n"; });
    });
}

void single_line(benchmark::State& state)
{
    runStartup(state, [](const fs::path& file) {
        bool first = true;
        writeGenerated(file, largeBytes() / 10, [&first] {
            const std::string digits(4096, '7');
            return std::exchange(first, false) ? "6463.5 1." + digits : digits;
        });
    });
}

void nul_bytes(benchmark::State& state)
{
    runStartup(state, [](const fs::path& file) {
        writeGenerated(file, largeBytes(), [] { return std::string(65536, '\0'); });
    });
}

void cr_only_breaks(benchmark::State& state)
{
    runStartup(state, [](const fs::path& file) {
        int i = 0;
        writeGenerated(file, largeBytes(),
                       [&i] { return std::to_string(4000 + (i++ % 5000)) + ".5 1.25\r"; });
    });
}

void invalid_utf8(benchmark::State& state)
{
    runStartup(state, [](const fs::path& file) {
        std::mt19937 random(7);
        writeGenerated(file, largeBytes(), [&random] {
            std::string chunk(65536, '\0');
            for (char& c : chunk)
                c = static_cast<char>(0x80 + random() % 0x80); // lone continuation and lead bytes
            for (std::size_t at = 40; at < chunk.size(); at += 41)
                chunk[at] = '\n';
            return chunk;
        });
    });
}

void fits_image_float32(benchmark::State& state)
{
    runStartup(state, writeFitsImage<float>);
}

void fits_image_float64(benchmark::State& state)
{
    runStartup(state, writeFitsImage<double>);
}

void fits_table_float32(benchmark::State& state)
{
    runStartup(state, writeFitsTable<float>);
}

void fits_table_float64(benchmark::State& state)
{
    runStartup(state, writeFitsTable<double>);
}

} // namespace

BENCHMARK(table_of_short_lines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(single_line)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(nul_bytes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(cr_only_breaks)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(invalid_utf8)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(fits_image_float32)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(fits_image_float64)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(fits_table_float32)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(fits_table_float64)->Iterations(1)->Unit(benchmark::kMillisecond);
