// Writing a workbook as an Open XML (.xlsx) file with libxlsxwriter.
//
// The file is written beside its target under a temporary name and moved
// over it only when libxlsxwriter finished it, so a failed save leaves
// whatever was there.
#include "Objects_p.h"

#include <xlsxwriter.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <unistd.h>

namespace plat::sheet {

namespace {

// UTF-16 as UTF-8 into `out`, which is emptied first (a buffer reused for
// every cell keeps its room); a lone surrogate becomes U+FFFD.
void Utf8Into(const std::u16string& text, std::string& out)
{
    out.clear();
    // One byte per UTF-16 unit is exact for plain ASCII; other text makes the string grow as it is
    // appended to.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t code = text[i];
        // A pair is joined only when a low surrogate really follows. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and the ++i consumes the second unit so that the loop
        // does not read it again as a lone one.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // U+20AC takes this branch and becomes E2 82 AC.
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
}

std::string Utf8(const std::u16string& text)
{
    std::string out;
    Utf8Into(text, out);
    return out;
}

// 0x00BBGGRR as libxlsxwriter's 0xRRGGBB.
lxw_color_t Rgb(int32_t bgr)
{
    // Red and blue trade places while green stays: 0x00112233 becomes 0x332211. Bits above the low
    // 24 are dropped.
    return lxw_color_t(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
}

// A cell format and whether its text wraps, compared exactly: the font
// size by its bits, so that -0 and 0 (or two NaNs) stay what their keys
// make of them.
struct ExactFormat {
    // The bits are taken from the parameter, not from the copied member, so zeroing the copy below
    // does not touch them.
    ExactFormat(const CellFormat& cellFormat, bool textWraps)
        : format(cellFormat), sizeBits(std::bit_cast<uint64_t>(cellFormat.font.size)), wraps(textWraps)
    {
        // With the size zeroed on both sides, the defaulted comparison decides on sizeBits alone.
        // A NaN left here would make a format unequal to itself and never found again.
        format.font.size = 0;
    }
    CellFormat format;  // its font size kept as sizeBits
    uint64_t sizeBits;
    bool wraps;
    bool operator==(const ExactFormat&) const = default;
};

// Covers the same fields as ExactFormat's comparison, so equal values hash alike. A field added to
// CellFormat may be left out here at the cost of more collisions, but nothing may be hashed that
// the comparison ignores.
struct ExactFormatHash {
    size_t operator()(const ExactFormat& exact) const
    {
        const CellFormat& f = exact.format;
        size_t hash = std::hash<std::u16string> {}(f.numberFormat);
        auto mix = [&hash](size_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); };
        mix(std::hash<std::u16string> {}(f.font.name));
        mix(std::hash<uint64_t> {}(exact.sizeBits));
        // The colour fills the low 32 bits and the flags sit above it in bits 32 to 37. The cast
        // through uint32_t keeps a negative colour from sign-extending over the flags.
        mix(size_t(uint32_t(f.font.color)) | size_t(f.font.bold) << 32 | size_t(f.font.italic) << 33 |
            size_t(f.font.strikethrough) << 34 | size_t(f.font.underline) << 35 | size_t(exact.wraps) << 36 |
            size_t(f.fill.has_value()) << 37);
        // No fill and a fill of 0 look the same here; the has_value bit mixed in above tells them
        // apart.
        mix(size_t(uint32_t(f.fill.value_or(0))) | size_t(uint32_t(f.horizontal)) << 32);
        mix(size_t(uint32_t(f.borders.top)) | size_t(uint32_t(f.borders.bottom)) << 32);
        mix(size_t(uint32_t(f.borders.left)) | size_t(uint32_t(f.borders.right)) << 32);
        mix(size_t(uint32_t(f.vertical)));
        return hash;
    }
};

// One libxlsxwriter format per distinct cell format, as its text key tells
// them apart. A format met before is found by exact comparison first (equal
// formats have equal keys), so the key is built once per distinct format,
// not once per cell.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : m_book(book) {}

    lxw_format* For(const CellFormat& format, bool wraps)
    {
        // A null format means the default one to libxlsxwriter, so plain cells cost neither a
        // lookup nor an entry in the file.
        if (format == CellFormat {} && !wraps)
            return nullptr;
        ExactFormat exact(format, wraps);
        auto seen = m_seen.find(exact);
        if (seen != m_seen.end())
            return seen->second;
        lxw_format* made = Make(format, wraps);
        // A failed creation is not remembered, so the next cell with this format tries again.
        if (made)
            m_seen.emplace(std::move(exact), made);
        return made;
    }

private:
    // Reached only when the exact lookup missed. Two formats that differ exactly can still share a
    // text key, for instance sizes 11 and 11.0000001, which both print as 11.000000; they then
    // share one libxlsxwriter format.
    lxw_format* Make(const CellFormat& format, bool wraps)
    {
        const std::string key = Key(format, wraps);
        auto found = m_formats.find(key);
        if (found != m_formats.end())
            return found->second;
        // The workbook owns the format and frees it in workbook_close, so the pointers in both
        // maps are good only until then and are not freed here.
        lxw_format* made = workbook_add_format(m_book);
        if (!made)
            return nullptr;
        if (!format.numberFormat.empty())
            format_set_num_format(made, Utf8(format.numberFormat).c_str());
        const CellFont& font = format.font;
        if (!font.name.empty())
            format_set_font_name(made, Utf8(font.name).c_str());
        // Zero, negative and NaN sizes all fail this test and leave the library's default size.
        if (font.size > 0)
            format_set_font_size(made, font.size);
        if (font.color)
            format_set_font_color(made, Rgb(font.color));
        if (font.bold)
            format_set_bold(made);
        if (font.italic)
            format_set_italic(made);
        if (font.strikethrough)
            format_set_font_strikeout(made);
        if (font.underline)
            format_set_underline(made, LXW_UNDERLINE_SINGLE);
        // The optional decides, not the colour: a fill of 0 is written as solid black, while an
        // empty optional leaves the pattern unset.
        if (format.fill) {
            format_set_pattern(made, LXW_PATTERN_SOLID);
            format_set_bg_color(made, Rgb(*format.fill));
        }
        // Only a continuous line is drawn, as a thin border; every other line value comes out as
        // no border.
        auto border = [](int32_t line) { return uint8_t(line == kLineContinuous ? LXW_BORDER_THIN : LXW_BORDER_NONE); };
        format_set_top(made, border(format.borders.top));
        format_set_bottom(made, border(format.borders.bottom));
        format_set_left(made, border(format.borders.left));
        format_set_right(made, border(format.borders.right));
        // Horizontal and vertical alignment are separate settings in libxlsxwriter, so the second
        // call does not undo the first. A value not listed keeps the default.
        if (format.horizontal == kAlignLeft)
            format_set_align(made, LXW_ALIGN_LEFT);
        else if (format.horizontal == kAlignCenter)
            format_set_align(made, LXW_ALIGN_CENTER);
        else if (format.horizontal == kAlignRight)
            format_set_align(made, LXW_ALIGN_RIGHT);
        if (format.vertical == kAlignTop)
            format_set_align(made, LXW_ALIGN_VERTICAL_TOP);
        else if (format.vertical == kAlignCenter)
            format_set_align(made, LXW_ALIGN_VERTICAL_CENTER);
        if (wraps)
            format_set_text_wrap(made);
        m_formats.emplace(key, made);
        return made;
    }

    static std::string Key(const CellFormat& f, bool wraps)
    {
        // The separator after each text keeps neighbours apart: without it, number format "ab"
        // with font "c" would read the same as "a" with "bc".
        std::string key = Utf8(f.numberFormat) + '\x1F' + Utf8(f.font.name) + '\x1F';
        // Here -1 stands for no fill, which keeps it distinct from black, 0. Each number is
        // printed with six decimals and a comma, as in "11.000000,".
        for (double number : {f.font.size, double(f.font.color), double(f.fill.value_or(-1)), double(f.borders.top),
                              double(f.borders.bottom), double(f.borders.left), double(f.borders.right),
                              double(f.horizontal), double(f.vertical)})
            key += std::to_string(number) + ',';
        // Five digits, one per flag: a bold cell that wraps ends in "10001".
        key += char('0' + f.font.bold) + std::string(1, char('0' + f.font.italic)) + char('0' + f.font.strikethrough) +
               char('0' + f.font.underline) + char('0' + wraps);
        return key;
    }

    lxw_workbook* m_book;
    // Owns the text keys but not the formats; m_seen in front of it points to the same formats.
    std::map<std::string, lxw_format*> m_formats;
    std::unordered_map<ExactFormat, lxw_format*, ExactFormatHash> m_seen;
};

// Stops at the first call libxlsxwriter refuses and returns false. The workbook is then half
// filled, and the caller must still close it.
bool WriteSheet(lxw_workbook* book, Formats& formats, const Worksheet& sheet)
{
    // libxlsxwriter returns null for a sheet name Excel would not accept, such as one over 31
    // characters or one already used in the book.
    lxw_worksheet* target = workbook_add_worksheet(book, Utf8(sheet.Name()).c_str());
    if (!target)
        return false;
    for (const auto& [column, width] : sheet.ColumnWidths()) {
        if (worksheet_set_column(target, lxw_col_t(column), lxw_col_t(column), width, nullptr) != LXW_NO_ERROR)
            return false;
    }
    for (const auto& [row, height] : sheet.RowHeights()) {
        if (worksheet_set_row(target, lxw_row_t(row), height, nullptr) != LXW_NO_ERROR)
            return false;
    }
    for (const Area& merge : sheet.Merges()) {
        const Cell* first = sheet.Find(merge.firstRow, merge.firstColumn);
        // The first cell's format is given to the whole merged range, so its fill and borders
        // cover the area. Wrapping is left out because the cell itself is written again below with
        // its own format.
        lxw_format* format = first ? formats.For(first->format, false) : nullptr;
        if (worksheet_merge_range(target, lxw_row_t(merge.firstRow), lxw_col_t(merge.firstColumn),
                                  lxw_row_t(merge.lastRow), lxw_col_t(merge.lastColumn), "", format) != LXW_NO_ERROR)
            return false;
    }
    // Cells written after the merges: a merge's first cell keeps its value.
    std::string text;
    for (const auto& [position, cell] : sheet.Cells()) {
        const auto row = lxw_row_t(position.first);
        const auto column = lxw_col_t(position.second);
        // Excel shows a line break inside a cell only when wrapping is on, so text holding a
        // newline gets a wrapping variant of its format.
        const bool wraps = cell.kind == Cell::Kind::Text && cell.text.find(u'\n') != std::u16string::npos;
        lxw_format* format = formats.For(cell.format, wraps);
        lxw_error error = LXW_NO_ERROR;
        if (cell.kind == Cell::Kind::Number) {
            error = worksheet_write_number(target, row, column, cell.number, format);
        } else if (cell.kind == Cell::Kind::Text) {
            Utf8Into(cell.text, text);
            // Text longer than Excel's limit of 32767 characters is refused by the library, which
            // fails the save instead of cutting the text.
            error = worksheet_write_string(target, row, column, text.c_str(), format);
        } else if (format) {
            error = worksheet_write_blank(target, row, column, format);
        }
        if (error != LXW_NO_ERROR)
            return false;
    }
    return true;
}

}  // namespace

// Fills reason on every failing path and leaves it alone on success.
bool WriteWorkbookFile(const Workbook& book, const std::u16string& path, std::u16string& reason)
{
    const std::string target = Utf8(path);
    if (target.empty() || book.Sheets().empty()) {
        reason = u"Nothing to save, or no file name";
        return false;
    }
    // Lowers ASCII letters only, independent of locale, and only for the test below; the file
    // keeps its name as given.
    const std::string lower = [&] {
        std::string text = target;
        for (char& c : text)
            c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text;
    }();
    // "Book.XLS" is refused, while "Book.xlsx" passes because its last four characters are "xlsx".
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".xls") == 0) {
        reason = u"This server cannot write the binary .xls format";
        return false;
    }
    // The scratch file shares the target's directory, so the rename below stays within one file
    // system. The process id keeps two processes saving the same file from sharing a scratch file.
    const std::string scratch = target + ".saving-" + std::to_string(getpid());
    lxw_workbook* written = workbook_new(scratch.c_str());
    if (!written) {
        reason = u"The workbook cannot be written";
        return false;
    }
    Formats formats(written);
    bool ok = true;
    // Once one sheet fails, the && skips the rest.
    for (const auto& sheet : book.Sheets())
        ok = ok && WriteSheet(written, formats, *sheet);
    // Closed even after a failure, since this is what frees the workbook and its formats. It also
    // assembles the file, so errors such as a full disk can first show here.
    const lxw_error closed = workbook_close(written);
    std::error_code error;
    if (!ok || closed != LXW_NO_ERROR) {
        // The error_code overload does not throw, and a scratch file that was never created is no
        // problem.
        std::filesystem::remove(scratch, error);
        reason = u"The workbook cannot be written";
        return false;
    }
    // On POSIX systems this replaces an existing target in one step, so a reader sees either the
    // old file or the complete new one.
    std::filesystem::rename(scratch, target, error);
    if (error) {
        std::filesystem::remove(scratch, error);
        reason = u"The workbook cannot be written to that file";
        return false;
    }
    return true;
}

}  // namespace plat::sheet
