// Reading the pasted HTML table with libxml2's HTML parser.
#include "HtmlTable_p.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

namespace plat::sheet {

namespace {

// Rows and columns a span may claim: as many as a sheet has.
constexpr int32_t kMaxSpan = 65536;

// Folds ASCII letters only, whatever the locale; the bytes of longer UTF-8 sequences pass
// unchanged, so the result is still the same UTF-8 text.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// The result is a view into the caller's text, not a copy, and must not outlive it. Text of blanks
// alone gives an empty view.
std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::u16string Utf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for the whole result: no sequence makes more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = uint8_t(utf8[i]);
        // These defaults stand when no branch below fits, as for a stray continuation byte or a
        // sequence cut off by the end: one byte is passed and U+FFFD written.
        uint32_t code = 0xFFFD;
        size_t length = 1;
        if (byte < 0x80) {
            code = byte;
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            code = ((byte & 0x1Fu) << 6) | (uint8_t(utf8[i + 1]) & 0x3Fu);
            length = 2;
        } else if ((byte & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            code = ((byte & 0x0Fu) << 12) | ((uint8_t(utf8[i + 1]) & 0x3Fu) << 6) | (uint8_t(utf8[i + 2]) & 0x3Fu);
            length = 3;
        } else if ((byte & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
            code = ((byte & 0x07u) << 18) | ((uint8_t(utf8[i + 1]) & 0x3Fu) << 12) |
                   ((uint8_t(utf8[i + 2]) & 0x3Fu) << 6) | (uint8_t(utf8[i + 3]) & 0x3Fu);
            length = 4;
        }
        i += length;
        // Beyond 16 bits a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper
        // ten bits give D83D and lower ten DE00.
        if (code >= 0x10000 && code <= 0x10FFFF) {
            code -= 0x10000;
            out += char16_t(0xD800 + (code >> 10));
            out += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            out += char16_t(code <= 0xFFFF ? code : 0xFFFD);
        }
    }
    return out;
}

// An ASCII name against a lower-case one, without case; no copy is made,
// as this runs for every element and attribute of the document.
bool NameIs(const xmlChar* name, const char* lower)
{
    if (!name)
        return false;
    for (; *lower; ++name, ++lower) {
        const char c = char(*name >= 'A' && *name <= 'Z' ? *name - 'A' + 'a' : *name);
        if (c != *lower)
            return false;
    }
    return *name == 0;
}

// An attribute's value; the parser leaves most as one text node, read in
// place, and anything else is joined by libxml2.
std::string AttributeValue(xmlAttr* attr)
{
    const xmlNode* only = attr->children;
    if (only && !only->next && only->type == XML_TEXT_NODE)
        return only->content ? reinterpret_cast<const char*>(only->content) : "";
    xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    // The content is a copy that libxml2 allocated for the caller, so it is freed once the string
    // has taken its own.
    xmlFree(value);
    return text;
}

bool IsElement(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && NameIs(node->name, name);
}

// Takes only # and six digits; a colour name or "#FFF" gives none, and the callers then set no
// colour. "#FF8000" becomes 0x000080FF, red moving to the lowest byte.
std::optional<int32_t> HexColor(std::string_view text)
{
    text = Trim(text);
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    char* end = nullptr;
    const std::string digits(text.substr(1));
    const long rgb = std::strtol(digits.c_str(), &end, 16);
    if (end != digits.c_str() + digits.size())
        return std::nullopt;
    // Stored as the automation members take colours: 0x00BBGGRR.
    return int32_t(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// CSS escapes undone and one pair of quotes taken off.
std::string CssValue(std::string_view text)
{
    text = Trim(text);
    // The quotes go before the escapes are undone, so an escaped quote inside the value is not
    // taken for the closing one.
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The character after a backslash is kept as it is, so the number format \@ becomes the @
        // that ReadCell looks for. A backslash at the very end has nothing to escape and stays.
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// "name:value;name:value" as pairs, names in lower case. A quoted value
// may hold a semicolon.
std::vector<std::pair<std::string, std::string>> Declarations(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        char quote = 0;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            // An escaped character can neither close a quote nor end the declaration. After a
            // final backslash this steps one past the end of the text, which is why the length
            // below is taken from the smaller of the two.
            if (c == '\\') {
                ++end;
                continue;
            }
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ';') {
                break;
            }
        }
        const std::string_view declaration = text.substr(at, std::min(end, text.size()) - at);
        const size_t colon = declaration.find(':');
        // Split at the first colon, so the value may hold more of them; a piece without a colon is
        // dropped. "a:'x;y';b:1" gives a with 'x;y', quotes still on, and b with 1.
        if (colon != std::string_view::npos)
            out.emplace_back(Lower(Trim(declaration.substr(0, colon))), std::string(Trim(declaration.substr(colon + 1))));
        at = end + 1;
    }
    return out;
}

// Width, style and colour of the line are not told apart: ".5pt solid" is a continuous line, and
// only a value holding "none" is no line.
int32_t LineOf(std::string_view value)
{
    return Lower(value).find("none") != std::string::npos ? kLineNone : kLineContinuous;
}

// The border rules of a <style> block's classes: ".name {...}".
std::map<std::string, CellBorders> ClassBorders(std::string_view css)
{
    std::map<std::string, CellBorders> classes;
    size_t at = 0;
    while ((at = css.find('.', at)) != std::string_view::npos) {
        const size_t open = css.find('{', at);
        // Without an opening brace there is no closing one to look for either; both cases end the
        // reading, and the classes found so far are kept.
        const size_t close = open == std::string_view::npos ? open : css.find('}', open);
        if (close == std::string_view::npos)
            break;
        const std::string name = Lower(Trim(css.substr(at + 1, open - at - 1)));
        CellBorders borders;
        // Declarations apply in their order, so "border:none; border-left:.5pt solid" ends with a
        // left line alone, while a later "border" resets all four sides.
        for (const auto& [property, value] : Declarations(css.substr(open + 1, close - open - 1))) {
            if (property == "border")
                borders = CellBorders {LineOf(value), LineOf(value), LineOf(value), LineOf(value)};
            else if (property == "border-top")
                borders.top = LineOf(value);
            else if (property == "border-bottom")
                borders.bottom = LineOf(value);
            else if (property == "border-left")
                borders.left = LineOf(value);
            else if (property == "border-right")
                borders.right = LineOf(value);
        }
        // Only a plain class name is kept; a selector with a blank or a comma in it is passed
        // over. A later rule for the same class replaces the earlier one whole.
        if (!name.empty() && name.find_first_of(" \t,{}") == std::string::npos)
            classes[name] = borders;
        // Going on behind the brace keeps the dot of a value such as ".5pt" in this rule from
        // being read as the start of a class.
        at = close + 1;
    }
    return classes;
}

// The text of a cell as the spreadsheet shows it: runs of blanks one
// blank, <br> a line break, the ends trimmed.
void CollectText(xmlNode* node, std::string& text, bool& struck, int depth)
{
    // Bounds the recursion on deeply nested input; text further down is left out and the paste
    // goes on.
    if (depth > 64)
        return;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            for (const char* c = reinterpret_cast<const char*>(child->content); c && *c; ++c) {
                const bool blank = *c == ' ' || *c == '\t' || *c == '\r' || *c == '\n';
                // The text gathered so far is shared by the nested calls, so blanks on both sides
                // of a tag still make one. At the start of the cell and after a line break they
                // make none.
                if (!blank)
                    text += *c;
                else if (!text.empty() && text.back() != ' ' && text.back() != '\n')
                    text += ' ';
            }
        } else if (IsElement(child, "br")) {
            // A blank before the break goes here, one after it is dropped by the test above: "a
            // <br> b" becomes "a", a line break and "b".
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text += '\n';
        } else if (child->type == XML_ELEMENT_NODE) {
            // Never set back, so one struck part marks the whole cell as struck.
            struck = struck || IsElement(child, "s") || IsElement(child, "strike");
            CollectText(child, text, struck, depth + 1);
        }
    }
}

// Works on its own copy, as the grouping commas are taken out first: "1,234.5" reads as 1234.5.
// The number means something only when the result is true.
bool ReadNumber(std::string text, double& number)
{
    std::erase(text, ',');
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.size() > 64)
        return false;
    const std::string digits(trimmed);
    // Keeps from strtod the other forms it would accept, such as "inf", "nan" and hexadecimal.
    if (digits.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* end = nullptr;
    number = std::strtod(digits.c_str(), &end);
    // The whole text must have been used, which refuses "1-2", and the value must be finite, which
    // refuses "1e999".
    return end == digits.c_str() + digits.size() && std::isfinite(number);
}

// What a style attribute sets. No declaration reads what another set, so
// a style read once can be laid over any number of cells: the last
// declaration of each field wins, as it would read in order.
struct StylePatch {
    // In each field, none means that the style says nothing about it and the cell keeps what it
    // has; a value such as false does overwrite.
    std::optional<std::u16string> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikethrough;
    std::optional<int32_t> color;
    std::optional<std::u16string> numberFormat;
    std::optional<int32_t> horizontal;
    std::optional<int32_t> vertical;
};

StylePatch ReadStyle(std::string_view style)
{
    StylePatch patch;
    for (const auto& [property, raw] : Declarations(style)) {
        const std::string value = CssValue(raw);
        const std::string lower = Lower(value);
        if (property == "font-family") {
            patch.fontName = Utf16(value);
        } else if (property == "font-size") {
            // strtod stops at the unit, so "11pt" gives 11. Pixels are turned into points, 16px
            // into 12; a size that is zero, unreadable or above 409 sets nothing.
            const double size = std::strtod(value.c_str(), nullptr);
            if (size > 0 && size <= 409)
                patch.fontSize = lower.find("px") != std::string::npos ? size * 0.75 : size;
        } else if (property == "font-weight") {
            // Weights from 600 up count as bold. A word such as "normal" reads as 0 and sets bold
            // to false, which takes off a weight set before it.
            patch.bold = lower == "bold" || std::atoi(lower.c_str()) >= 600;
        } else if (property == "font-style") {
            patch.italic = lower == "italic" || lower == "oblique";
        } else if (property == "text-decoration") {
            // Both fields are set by each such declaration, so "none" clears the two and
            // "underline" alone clears a line-through given earlier.
            patch.underline = lower.find("underline") != std::string::npos;
            patch.strikethrough = lower.find("line-through") != std::string::npos;
        } else if (property == "color") {
            if (const auto color = HexColor(value))
                patch.color = *color;
        } else if (property == "mso-number-format") {
            // The length is counted in UTF-8 bytes. A format that is too long is set to empty, not
            // left unset, so it still replaces an earlier one.
            patch.numberFormat = value.size() <= 255 ? Utf16(value) : std::u16string();
        } else if (property == "text-align" || property == "vertical-align") {
            // Only "center" and "middle" need the property to tell which direction is meant; the
            // other words belong to one direction each.
            const bool horizontal = property == "text-align";
            if (lower == "left")
                patch.horizontal = kAlignLeft;
            else if (lower == "center" || lower == "middle")
                (horizontal ? patch.horizontal : patch.vertical) = kAlignCenter;
            else if (lower == "right")
                patch.horizontal = kAlignRight;
            else if (lower == "top")
                patch.vertical = kAlignTop;
            else if (lower == "bottom")
                patch.vertical = kAlignBottom;
        }
    }
    return patch;
}

// Fields without a value are left alone, which lets ReadCell lay several styles over one format, a
// later one winning only where it says something.
void ApplyPatch(const StylePatch& patch, CellFormat& format)
{
    auto set = [](auto& field, const auto& value) {
        if (value)
            field = *value;
    };
    set(format.font.name, patch.fontName);
    set(format.font.size, patch.fontSize);
    set(format.font.bold, patch.bold);
    set(format.font.italic, patch.italic);
    set(format.font.underline, patch.underline);
    set(format.font.strikethrough, patch.strikethrough);
    set(format.font.color, patch.color);
    set(format.numberFormat, patch.numberFormat);
    set(format.horizontal, patch.horizontal);
    set(format.vertical, patch.vertical);
}

// The attributes a cell's start tag gives, the first of each name, read in
// one walk over them.
struct CellAttributes {
    // None means the attribute is absent, while an empty string means it is there without a value.
    std::optional<std::string> bgcolor, className, style, align, valign, rowspan, colspan;
    bool isText = false;    // x:str
    bool isNumber = false;  // x:num

    explicit CellAttributes(xmlNode* td)
    {
        for (xmlAttr* attr = td->properties; attr; attr = attr->next) {
            std::optional<std::string>* slot = NameIs(attr->name, "bgcolor") ? &bgcolor
                                             : NameIs(attr->name, "class")   ? &className
                                             : NameIs(attr->name, "style")   ? &style
                                             : NameIs(attr->name, "align")   ? &align
                                             : NameIs(attr->name, "valign")  ? &valign
                                             : NameIs(attr->name, "rowspan") ? &rowspan
                                             : NameIs(attr->name, "colspan") ? &colspan
                                                                             : nullptr;
            // Other attributes have no slot, so their values are not fetched at all; a filled slot
            // is not overwritten by a repeated name.
            if (slot && !*slot)
                *slot = AttributeValue(attr);
            // For these two the name alone counts; a value is not looked at.
            isText = isText || NameIs(attr->name, "x:str");
            isNumber = isNumber || NameIs(attr->name, "x:num");
        }
    }
};

// The cells that spans from rows above cover in the row being read. A span
// is kept as its rectangle until the reader has passed its last row, and
// each row's covered columns are made once, as sorted runs, when the row
// starts: a span of R rows costs R runs over the rows it reaches, never an
// entry per cell. The cells a span covers in its own row lie right of its
// cell, where the next cell of the row starts anyway.
class CoveredCells {
public:
    // Must be called for each row before NextFree, with rows ascending: a span that ends above the
    // row is dropped for good, so an earlier row could not be asked about again.
    void StartRow(int32_t row)
    {
        std::erase_if(m_spans, [row](const Span& span) { return span.lastRow < row; });
        m_runs.clear();
        for (const Span& span : m_spans)
            m_runs.push_back({span.firstColumn, span.lastColumn});
        std::sort(m_runs.begin(), m_runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
        // Overlapping and touching runs joined, so the column past a run is
        // free.
        size_t kept = 0;
        // Joined in place: kept does not overtake the run being read, so no unread run is
        // overwritten. Runs 0-1, 2-3 and 6-6 become 0-3 and 6-6, from which NextFree gives 4 for
        // column 0, 5 for 5 and 7 for 6.
        for (const Run& run : m_runs) {
            if (kept > 0 && run.first <= m_runs[kept - 1].last + 1)
                m_runs[kept - 1].last = std::max(m_runs[kept - 1].last, run.last);
            else
                m_runs[kept++] = run;
        }
        m_runs.resize(kept);
    }
    // The first column at or after column of the started row that no span
    // covers.
    int32_t NextFree(int32_t column) const
    {
        // The runs are sorted and apart from each other, so only the last one that starts at or
        // before the column can cover it.
        auto after = std::upper_bound(m_runs.begin(), m_runs.end(), column,
                                      [](int32_t c, const Run& run) { return c < run.first; });
        if (after == m_runs.begin())
            return column;
        const Run& run = *(after - 1);
        return run.last >= column ? run.last + 1 : column;
    }
    // A cell at row and column spanning rowSpan rows and columnSpan columns.
    void Add(int32_t row, int32_t column, int32_t rowSpan, int32_t columnSpan)
    {
        // A cell over 2 rows and 3 columns adds 5. The product is made in 64 bits because two
        // spans of 65536 would not fit in 32.
        m_count += int64_t(rowSpan) * columnSpan - 1;
        // A span of one row is not stored: the reader moves past its columns itself, and no later
        // row is touched.
        if (rowSpan > 1)
            m_spans.push_back({row + rowSpan - 1, column, column + columnSpan - 1});
    }
    // The cells spans cover beyond their first cell, in all.
    int64_t Count() const { return m_count; }

private:
    struct Span {
        // Inclusive, like the columns: a span stays until StartRow is given a row greater than
        // this one.
        int32_t lastRow;
        int32_t firstColumn;
        int32_t lastColumn;
    };
    struct Run {
        int32_t first;
        int32_t last;
    };
    std::vector<Span> m_spans;
    std::vector<Run> m_runs;
    // Not lowered when a span is dropped, so the limit in Row holds for the whole table.
    int64_t m_count = 0;
};

// Reads one table once: Read moves the result out. The reason string belongs to the caller and
// must outlive the reader; it is written only when the table is refused.
class TableReader {
public:
    TableReader(std::map<std::string, CellBorders> classes, std::u16string& reason)
        : m_classes(std::move(classes)), m_reason(reason)
    {
    }

    std::optional<PastedTable> Read(xmlNode* table)
    {
        int32_t row = 0;
        if (!Rows(table, row, 0))
            return std::nullopt;
        // Rows without cells at the end of the table do not raise the extent in Row, so the count
        // of row elements is taken in here.
        m_table.rows = std::max(m_table.rows, row);
        return std::move(m_table);
    }

private:
    // The rows of a table, also inside thead, tbody and tfoot.
    bool Rows(xmlNode* parent, int32_t& row, int depth)
    {
        // Only direct children are looked at, so a table inside a cell adds no rows here; its text
        // goes to the outer cell. The row number is shared by reference, so each section goes on
        // where the last one stopped.
        for (xmlNode* child = parent->children; child; child = child->next) {
            if (IsElement(child, "thead") || IsElement(child, "tbody") || IsElement(child, "tfoot")) {
                if (depth < 2 && !Rows(child, row, depth + 1))
                    return false;
            } else if (IsElement(child, "tr")) {
                if (!Row(child, row))
                    return false;
                if (++row >= kMaxRows)
                    return Refuse(u"The pasted table has more rows than a sheet");
            }
        }
        return true;
    }
    bool Row(xmlNode* tr, int32_t row)
    {
        int32_t column = 0;
        m_covered.StartRow(row);
        for (xmlNode* td = tr->children; td; td = td->next) {
            if (!IsElement(td, "td") && !IsElement(td, "th"))
                continue;
            // Asked anew for each cell, since a span from above may lie between two cells. With
            // column 1 covered from above, the row's second cell lands in column 2.
            column = m_covered.NextFree(column);
            const CellAttributes attributes(td);
            const int32_t rowSpan = Span(attributes.rowspan);
            const int32_t columnSpan = Span(attributes.colspan);
            // The limits are tested before the cell is read or its span recorded. The sums are
            // 64-bit here, and once this has passed the 32-bit ones below cannot overflow.
            if (int64_t(row) + rowSpan > kMaxRows || int64_t(column) + columnSpan > kMaxColumns)
                return Refuse(u"The pasted table reaches past the sheet's last row or column");
            if (++m_cellCount > kMaxPasteCells)
                return Refuse(u"The pasted table has too many cells");
            // Adds what this cell would cover to the total so far; for a cell without spans that
            // is 0.
            if (m_covered.Count() + int64_t(rowSpan) * columnSpan - 1 > kMaxMergedCells)
                return Refuse(u"The pasted table's merged cells cover too many cells");
            Cell cell = ReadCell(td, attributes);
            if (rowSpan > 1 || columnSpan > 1) {
                // The corners are inclusive: a cell at row 2, column 1 with 2 rows and 3 columns
                // gives rows 2 to 3 and columns 1 to 3.
                m_table.merges.push_back(Area {row, column, row + rowSpan - 1, column + columnSpan - 1});
                m_covered.Add(row, column, rowSpan, columnSpan);
            }
            // A plain empty cell is not stored, but it still takes its column and counts towards
            // the extent below.
            if (cell.kind != Cell::Kind::Empty || cell.format != CellFormat {})
                m_table.cells.push_back(PastedCell {row, column, std::move(cell)});
            column += columnSpan;
            m_table.columns = std::max(m_table.columns, column);
            // A span may reach below the last row element. The extent includes it, so that
            // PasteHtml checks and clears the whole merged area before merging.
            m_table.rows = std::max(m_table.rows, row + rowSpan);
        }
        return true;
    }
    // Missing, unreadable, zero and negative spans count as 1, and a huge one as kMaxSpan; whether
    // it fits the sheet is tested by Row.
    static int32_t Span(const std::optional<std::string>& text)
    {
        const long span = text ? std::strtol(text->c_str(), nullptr, 10) : 1;
        return int32_t(std::clamp<long>(span, 1, kMaxSpan));
    }
    // Formats are laid on in a fixed order, and the later one wins: the class gives borders, then
    // comes the style attribute, then align and valign.
    Cell ReadCell(xmlNode* td, const CellAttributes& attributes)
    {
        Cell cell;
        CellFormat& format = cell.format;
        if (attributes.bgcolor)
            format.fill = HexColor(*attributes.bgcolor);
        if (attributes.className) {
            // The attribute is looked up as one name, in lower case like the keys of ClassBorders;
            // a list of several classes finds nothing.
            auto found = m_classes.find(Lower(Trim(*attributes.className)));
            if (found != m_classes.end())
                format.borders = found->second;
        }
        if (attributes.style)
            ApplyStyle(*attributes.style, format);
        // Written as a declaration, the attribute goes through the same reading and memo as a
        // style.
        if (attributes.align)
            ApplyStyle("text-align:" + *attributes.align, format);
        if (attributes.valign)
            ApplyStyle("vertical-align:" + *attributes.valign, format);
        std::string text;
        bool struck = false;
        CollectText(td, text, struck, 0);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
            text.pop_back();
        // Struck elements can add the line but not take off one that the style has set.
        format.font.strikethrough = format.font.strikethrough || struck;
        // A cell without text still returns its format, so Row keeps a cell that is only coloured
        // or bordered.
        if (text.empty())
            return cell;
        double number = 0;
        // The text mark wins over everything, and the number mark overrides an "@" format. With
        // neither, "007" stays text under "@" and becomes 7 otherwise. What ReadNumber refuses is
        // text in all cases.
        if (!attributes.isText && (attributes.isNumber || format.numberFormat != u"@") && ReadNumber(text, number)) {
            cell.kind = Cell::Kind::Number;
            cell.number = number;
        } else {
            cell.kind = Cell::Kind::Text;
            cell.text = Utf16(text);
        }
        return cell;
    }
    // The cells of a table share few styles: each is read once. The memo
    // starts over past a bound, so odd input cannot grow it without end.
    void ApplyStyle(const std::string& style, CellFormat& format)
    {
        auto found = m_styles.find(style);
        if (found == m_styles.end()) {
            // Emptied before the new style goes in, and found is then set from emplace, so no
            // iterator from before the clearing is used.
            if (m_styles.size() >= kMaxRememberedStyles)
                m_styles.clear();
            found = m_styles.emplace(style, ReadStyle(style)).first;
        }
        ApplyPatch(found->second, format);
    }
    // The result is always false, so a caller can give the reason and leave in one return.
    bool Refuse(std::u16string reason)
    {
        m_reason = std::move(reason);
        return false;
    }

    std::map<std::string, CellBorders> m_classes;
    std::u16string& m_reason;
    PastedTable m_table;
    CoveredCells m_covered;
    // Counts every cell element, also the empty ones that are not stored.
    int64_t m_cellCount = 0;
    static constexpr size_t kMaxRememberedStyles = 4096;
    std::unordered_map<std::string, StylePatch> m_styles;
};

// The first element of that name, depth first; the walk is bounded.
xmlNode* FindElement(xmlNode* node, const char* name, int depth)
{
    // Looks at the node, what lies in it, then its later siblings in the same way. A null node
    // finds nothing, so children and next can be passed on untested.
    for (; node && depth < 256; node = node->next) {
        if (IsElement(node, name))
            return node;
        if (xmlNode* found = FindElement(node->children, name, depth + 1))
            return found;
    }
    return nullptr;
}

// The second text must already be in lower case; only the first is folded, character by character
// and without a copy.
bool StartsWithLower(std::string_view text, std::string_view lower)
{
    if (text.size() < lower.size())
        return false;
    for (size_t i = 0; i < lower.size(); ++i) {
        const char c = text[i];
        if (char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != lower[i])
            return false;
    }
    return true;
}

// The HTML parser keeps the first of two attributes of one name: the
// style attributes of each cell's start tag are joined into the first.
std::string JoinCellStyles(std::string_view html)
{
    std::string out;
    out.reserve(html.size());
    size_t at = 0;
    while (at < html.size()) {
        const size_t tag = html.find('<', at);
        // Fewer than three characters after the bracket cannot hold a cell tag with an attribute,
        // so the rest is copied as it is.
        if (tag == std::string_view::npos || tag + 3 >= html.size()) {
            out.append(html.substr(at));
            break;
        }
        out.append(html.substr(at, tag - at));
        // Setting bit 0x20 folds the letters' case. The blank required after the name leaves out
        // "<thead>", and also a bare "<td>", which has no styles to join.
        const bool cell = (html[tag + 1] | 0x20) == 't' && ((html[tag + 2] | 0x20) == 'd' || (html[tag + 2] | 0x20) == 'h') &&
                          (html[tag + 3] == ' ' || html[tag + 3] == '\t' || html[tag + 3] == '\r' || html[tag + 3] == '\n');
        if (!cell) {
            out += '<';
            at = tag + 1;
            continue;
        }
        // The tag up to its '>', quotes honoured; the styles taken out.
        std::string rest;
        std::string styles;
        size_t end = tag + 3;
        while (end < html.size() && html[end] != '>') {
            // The blank before the name keeps "data-style=" from matching by its ending.
            if (StartsWithLower(html.substr(end), "style=") && end > 0 && (html[end - 1] == ' ' || html[end - 1] == '\t')) {
                size_t value = end + 6;
                size_t stop = value;
                if (value < html.size() && (html[value] == '"' || html[value] == '\'')) {
                    stop = html.find(html[value], value + 1);
                    // An unclosed quote runs to the end of the text; end then lies past it, which
                    // stops both this loop and the outer one.
                    stop = stop == std::string_view::npos ? html.size() : stop;
                    styles.append(html.substr(value + 1, stop - value - 1));
                    ++stop;
                } else {
                    while (stop < html.size() && html[stop] != ' ' && html[stop] != '>')
                        ++stop;
                    styles.append(html.substr(value, stop - value));
                }
                // Separates the joined styles, so the last declaration of one does not run into
                // the first of the next.
                styles += ';';
                end = stop;
                continue;
            }
            // Other quoted values are copied whole, so a '>' or "style=" inside them is not taken
            // for markup.
            if (html[end] == '"' || html[end] == '\'') {
                size_t stop = html.find(html[end], end + 1);
                stop = stop == std::string_view::npos ? html.size() : stop + 1;
                rest.append(html.substr(end, stop - end));
                end = stop;
                continue;
            }
            rest += html[end++];
        }
        out.append(html.substr(tag, 3));
        if (!styles.empty()) {
            // A double quote, possible inside a single-quoted style, would end the new attribute
            // early. The joined style goes first in the tag: class=a style='color:#FF0000'
            // style="font-weight:bold" becomes style="color:#FF0000;font-weight:bold;" followed by
            // class=a.
            std::erase(styles, '"');
            out += " style=\"" + styles + "\"";
        }
        out += rest;
        // Stands on the closing '>', which is copied with the text that follows it.
        at = end;
    }
    return out;
}

}  // namespace

std::optional<PastedTable> ParsePastedHtml(std::string_view html, std::u16string& reason)
{
    // Tested before anything is copied or parsed, so oversized input costs no more than this
    // comparison.
    if (html.size() > kMaxPasteBytes) {
        reason = u"The pasted HTML is larger than a paste may be";
        return std::nullopt;
    }
    if (html.starts_with("\xEF\xBB\xBF"))
        html.remove_prefix(3);
    // The writer's meta names another charset than its bytes have: the
    // bytes are UTF-8 and the meta is ignored.
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOIMPLIED |
                        HTML_PARSE_IGNORE_ENC | HTML_PARSE_COMPACT;
    const std::string joined = JoinCellStyles(html);
    // Owns the tree on every way out. The node pointers below point into it, and the returned
    // table holds its own copies.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        htmlReadMemory(joined.data(), int(joined.size()), nullptr, "UTF-8", options), xmlFreeDoc);
    if (!document) {
        reason = u"The pasted text is no HTML document";
        return std::nullopt;
    }
    xmlNode* root = xmlDocGetRootElement(document.get());
    xmlNode* table = FindElement(root, "table", 0);
    if (!table) {
        reason = u"The pasted HTML holds no table";
        return std::nullopt;
    }
    std::map<std::string, CellBorders> classes;
    // Each further search starts at the next sibling of the style element just read, so none is
    // read twice. The classes must be complete before the table is read, as the cells look them
    // up.
    for (xmlNode* style = FindElement(root, "style", 0); style; style = FindElement(style->next, "style", 0)) {
        xmlChar* css = xmlNodeGetContent(style);
        if (css) {
            for (auto& [name, borders] : ClassBorders(reinterpret_cast<const char*>(css)))
                classes[name] = borders;
        }
        xmlFree(css);
    }
    return TableReader(std::move(classes), reason).Read(table);
}

}  // namespace plat::sheet
