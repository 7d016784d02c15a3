/*
 * Writes a drawing as an SVG document. plotSvg takes the picture size from the drawing's leading
 * background, then sends each operation to SvgWriter through std::visit. SvgWriter writes the
 * background as an embedded PNG, pixels as 1-pixel rects, and text as boxes and text elements.
 * Lines are clipped and chained into open paths. It keeps one path open across consecutive lines,
 * and every other operation, and end, closes that path first. The calls must run in the order
 * start, the operations, then end, which moves the finished text out.
 */
#include "export/plot_svg.h"

#include "export/png_file.h"
#include "export/segment_clip.h"
#include "platform/default_font.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <variant>

namespace {

constexpr const char* Eol = "\r\n";
// Lines are clipped to this margin around the picture, so that no coordinate overflows a renderer.
constexpr double ClipMargin = 16;

// Standard base64: each 3 input bytes become 4 digits. A final group of 1 or 2 bytes gives 2 or 3
// digits plus "=" padding to 4. Example: one byte gives "xx==".
std::string base64(std::string_view bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = (group << 8) | (j < left ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            out += j <= left ? digits[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
    return out;
}

// The low byte becomes the first hex pair (red). Example: 0x0000FF gives "#ff0000".
std::string colourText(Colour colour)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                  static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>((colour >> 16) & 0xFF));
    return text.data();
}

/** A coordinate with at most two decimals, '.' as the point whatever the locale. */
std::string number(double v)
{
    // Rounds half away from zero to hundredths. Example: 1.234 gives 123, and -0.05 gives -5.
    const long long hundredths = static_cast<long long>(v * 100 + (v < 0 ? -0.5 : 0.5));
    std::string text = std::to_string(hundredths / 100);
    // Integer division drops the sign when the whole part is 0. Example: -5 gives "0" here, which
    // becomes "-0", and then "-0.05".
    if (hundredths < 0 && hundredths / 100 == 0)
        text.insert(0, "-");
    const long long fraction = std::llabs(hundredths % 100);
    // Trailing zeros are dropped. Example: 150 gives "1.5", and 100 gives "1".
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

/** Text bytes (Latin-1) as XML character data; control bytes, which XML cannot hold, as '?'. */
std::string xmlText(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '&')
            out += "&amp;";
        else if (byte == '<')
            out += "&lt;";
        else if (byte == '>')
            out += "&gt;";
        else if (byte < 0x20 || byte == 0x7F)
            out += '?';
        else if (byte >= 0x80)
            out += "&#" + std::to_string(byte) + ";";
        else
            out += c;
    }
    return out;
}

class SvgWriter {
  public:
    SvgWriter(int width, int height) : width_(width), height_(height) {}

    void operator()(const DrawBackground& background)
    {
        endPath();
        out_ += "<image x=\"0\" y=\"0\" width=\"" + std::to_string(background.raster->width()) +
                "\" height=\"" + std::to_string(background.raster->height()) +
                "\" style=\"image-rendering:pixelated\" xlink:href=\"data:image/png;base64," +
                base64(encodePng(*background.raster)) + "\"/>" + Eol;
    }

    void operator()(const DrawLine& line)
    {
        // The 0.5 offset moves pixel coordinates to pixel centres, so a 1-wide stroke covers whole
        // pixels.
        const auto part = clippedSegment({line.x0 + 0.5, line.y0 + 0.5, line.x1 + 0.5, line.y1 + 0.5},
                                         -ClipMargin, -ClipMargin, width_ + ClipMargin, height_ + ClipMargin);
        if (!part) {
            endPath();
            return;
        }
        // A line that goes on from where the last one ended, in its colour, continues its path.
        const bool continues =
            pathOpen_ && line.colour == pathColour_ && part->x0 == lastX_ && part->y0 == lastY_;
        if (!continues) {
            endPath();
            out_ += "<path stroke=\"" + colourText(line.colour) + "\" d=\"M" + number(part->x0) + " " +
                    number(part->y0);
            pathOpen_ = true;
            pathColour_ = line.colour;
        }
        out_ += " L" + number(part->x1) + " " + number(part->y1);
        lastX_ = part->x1;
        lastY_ = part->y1;
    }

    void operator()(const DrawPixel& pixel)
    {
        endPath();
        // Pixels more than one outside the picture are dropped.
        if (pixel.x < -1 || pixel.y < -1 || pixel.x > width_ || pixel.y > height_)
            return;
        out_ += "<rect x=\"" + std::to_string(pixel.x) + "\" y=\"" + std::to_string(pixel.y) +
                "\" width=\"1\" height=\"1\" fill=\"" + colourText(pixel.colour) + "\"/>" + Eol;
    }

    void operator()(const DrawText& text)
    {
        endPath();
        // Text wholly above, below or to the right of the picture is skipped. Empty text writes
        // nothing.
        if (text.text.empty() || text.y <= -default_font::CellHeight || text.y >= height_ || text.x >= width_)
            return;
        // The width is one font cell per byte. textLength stretches the glyphs to fill exactly
        // that width.
        const std::string width =
            std::to_string(static_cast<long long>(text.text.size()) * default_font::CellWidth);
        const std::string x = std::to_string(text.x);
        if (text.opaque)
            out_ += "<rect x=\"" + x + "\" y=\"" + std::to_string(text.y) + "\" width=\"" + width +
                    "\" height=\"" + std::to_string(default_font::CellHeight) + "\" fill=\"" +
                    colourText(text.boxColour) + "\"/>" + Eol;
        // The baseline is 10 below the cell top, drawn in black whatever the box colour.
        out_ += "<text x=\"" + x + "\" y=\"" + std::to_string(text.y + 10) + "\" textLength=\"" + width +
                "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"#000000\">" + xmlText(text.text) + "</text>" +
                Eol;
    }

    void start()
    {
        const std::string w = std::to_string(width_);
        const std::string h = std::to_string(height_);
        out_ += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + Eol;
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                "width=\"" +
                w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">" + Eol;
        out_ += std::string("<g fill=\"none\" stroke-width=\"1\" font-family=\"DejaVu Sans Mono, monospace\" "
                            "font-size=\"11\" xml:space=\"preserve\">") +
                Eol;
    }

    // The text is moved out, so a writer serves one drawing.
    std::string end()
    {
        endPath();
        out_ += std::string("</g>") + Eol + "</svg>" + Eol;
        return std::move(out_);
    }

  private:
    void endPath()
    {
        if (!pathOpen_)
            return;
        out_ += std::string("\"/>") + Eol;
        pathOpen_ = false;
    }

    int width_;
    int height_;
    std::string out_;
    bool pathOpen_ = false;
    Colour pathColour_ = 0;
    double lastX_ = 0;
    double lastY_ = 0;
};

} // namespace

std::string plotSvg(const Drawing& drawing)
{
    // A drawing without a leading background is refused with std::invalid_argument.
    if (drawing.empty() || !std::holds_alternative<DrawBackground>(drawing.front()))
        throw std::invalid_argument("A drawing starts with its background");
    const Raster& background = *std::get<DrawBackground>(drawing.front()).raster;
    SvgWriter writer(background.width(), background.height());
    writer.start();
    // The background at the front is visited again here and becomes the embedded image.
    for (const DrawOperation& operation : drawing)
        std::visit(writer, operation);
    return writer.end();
}
