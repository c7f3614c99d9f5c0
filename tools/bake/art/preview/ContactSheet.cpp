/*
 * Sets captioned pictures in rows on one sheet. Arrange gives each entry a cell in the order of
 * the entries, the sheet is made just large enough to hold them, and each picture and caption is
 * drawn into the cell of the same index.
 */
#include "bake/art/preview/ContactSheet.h"

#include <cairo.h>

#include <algorithm>

namespace Bake::Art {
namespace {

constexpr int Gap = 12;
constexpr int FontSize = 15;
constexpr int CaptionHeight = 20;
constexpr int LetterWidth = 8;

std::vector<Area> Arrange(const std::vector<Captioned>& entries, int width) {
    std::vector<Area> cells;
    int x = Gap;
    int y = Gap;
    int bottom = 0;
    for (const auto& [caption, picture] : entries) {
        // The caption's width is an estimate: "candle" takes 6 * 8 = 48 pixels, so a picture 20
        // wide still gets a cell of 48.
        const int cellWidth = std::max(picture.Width(), static_cast<int>(caption.size()) * LetterWidth);
        // The first cell of a row never wraps, so an entry wider than the limit gets a row to
        // itself and the sheet grows beyond that width.
        if (x > Gap && x + cellWidth + Gap > width) {
            x = Gap;
            y = bottom + Gap;
        }
        cells.push_back({x, y, cellWidth, picture.Height() + CaptionHeight});
        // Tracks the tallest cell, so that the next row starts clear of it.
        bottom = std::max(bottom, y + cells.back().height);
        x += cellWidth + Gap;
    }
    return cells;
}

void Print(Raster& sheet, const std::string& text, int x, int baseline) {
    const auto canvas = sheet.OpenCanvas();
    cairo_select_font_face(canvas.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), FontSize);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_move_to(canvas.get(), x, baseline);
    cairo_show_text(canvas.get(), text.c_str());
}

} // namespace

Raster ContactSheet(const std::vector<Captioned>& entries, int width, Pixel background) {
    const std::vector<Area> cells = Arrange(entries, width);
    int right = 0;
    int bottom = 0;
    for (const Area& cell : cells) {
        right = std::max(right, cell.x + cell.width);
        bottom = std::max(bottom, cell.y + cell.height);
    }

    // The margin on the right and below matches the one at the top left. Without entries the sheet
    // is 12 by 12.
    Raster sheet(right + Gap, bottom + Gap, background);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sheet.Draw(entries[i].picture, cells[i].x, cells[i].y);
        // The baseline lies 15 pixels below the picture, within the 20 kept for the caption: under
        // a picture 100 high it is at 115.
        Print(sheet, entries[i].caption, cells[i].x, cells[i].y + cells[i].height - CaptionHeight + FontSize);
    }
    return sheet;
}

} // namespace Bake::Art
