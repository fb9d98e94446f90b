// A worksheet, a range of its cells, and the range's Interior, Borders and
// Font: the members that read and write cells.
#include "Objects_p.h"
#include "SheetObject_p.h"

#include "lumsheetserver/CellAddress.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

namespace plat::sheet {

namespace {

constexpr int32_t kPasteAll = -4104;
constexpr int32_t kPasteValues = -4163;

// A value as a put gives it: texts that read wholly as a number become
// that number, as typed into a cell.
bool StoreValue(const VARIANT& value, Cell& cell)
{
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) {
        cell.kind = Cell::Kind::Empty;
        cell.text.clear();
        return true;
    }
    if (value.vt == VT_BSTR) {
        std::u16string text(value.bstrVal ? value.bstrVal : u"", SysStringLen(value.bstrVal));
        std::string ascii;
        bool plain = !text.empty() && text.size() < 64;
        for (char16_t c : text) {
            plain = plain && c < 0x80 && c > u' ';
            ascii += char(c);
        }
        char* end = nullptr;
        const double number = plain ? std::strtod(ascii.c_str(), &end) : 0;
        if (plain && end == ascii.c_str() + ascii.size() && std::isfinite(number) && ascii.find_first_of("xXpP") == std::string::npos) {
            cell.kind = Cell::Kind::Number;
            cell.number = number;
            cell.text.clear();
        } else {
            cell.kind = Cell::Kind::Text;
            cell.text = std::move(text);
        }
        return true;
    }
    const auto number = Invocation::Convert<double>(value, VT_R8);
    if (!number)
        return false;
    cell.kind = Cell::Kind::Number;
    cell.number = *number;
    cell.text.clear();
    return true;
}

// Calls `change` for every cell of the area; refused past the cap.
HRESULT ForEachCell(Worksheet& sheet, const Area& area, Invocation& call, const std::function<void(Cell&)>& change)
{
    if (area.CellCount() > kMaxCellsPerWrite)
        return call.Refuse(u"The range holds too many cells for one write");
    for (int32_t row = area.firstRow; row <= area.lastRow; ++row) {
        for (int32_t column = area.firstColumn; column <= area.lastColumn; ++column)
            change(sheet.At(row, column));
    }
    return S_OK;
}

const Cell& FirstCell(const Worksheet& sheet, const Area& area)
{
    static const Cell empty;
    const Cell* cell = sheet.Find(area.firstRow, area.firstColumn);
    return cell ? *cell : empty;
}

class WorksheetObject final : public SheetObject {
public:
    WorksheetObject(State state, BookRef book, SheetRef sheet)
        : m_state(std::move(state)), m_book(std::move(book)), m_sheet(std::move(sheet))
    {
    }
    const SheetRef& Sheet() const { return m_sheet; }

private:
    enum : DISPID { kName = 1, kRange, kActivate, kDelete, kIndex, kSelect };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName members[] = {{u"Name", kName}, {u"Range", kRange}, {u"Activate", kActivate},
                                                 {u"Delete", kDelete}, {u"Index", kIndex}, {u"Select", kSelect}};
        return members;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        auto& sheets = m_book->Sheets();
        if (call.IsPut()) {
            if (id != kName)
                return DISP_E_MEMBERNOTFOUND;
            const auto name = call.ValueText();
            if (!name)
                return DISP_E_TYPEMISMATCH;
            if (const std::u16string reason = m_book->CheckSheetName(*name, m_sheet.get()); !reason.empty())
                return call.Refuse(reason);
            m_sheet->SetName(*name);
            return S_OK;
        }
        switch (id) {
        case kName: return call.ReturnText(m_sheet->Name());
        case kActivate:
        case kSelect: return S_OK;
        case kIndex: {
            for (size_t i = 0; i < sheets.size(); ++i) {
                if (sheets[i] == m_sheet)
                    return call.ReturnInt(int32_t(i + 1));
            }
            return call.Refuse(u"The sheet was deleted");
        }
        case kDelete: {
            auto found = std::find(sheets.begin(), sheets.end(), m_sheet);
            if (found == sheets.end())
                return call.Refuse(u"The sheet was deleted");
            if (sheets.size() == 1)
                return call.Refuse(u"A workbook keeps at least one sheet");
            sheets.erase(found);
            return S_OK;
        }
        case kRange: {
            // Range(cell1[, cell2]): each a cell or an area text; the
            // result spans both.
            const auto first = call.Text(0);
            const auto firstArea = first ? ParseArea(*first) : std::nullopt;
            if (!firstArea)
                return call.Refuse(u"Range needs a cell reference such as A1 or A1:B2");
            Area area = *firstArea;
            if (call.Has(1)) {
                const auto second = call.Text(1);
                const auto secondArea = second ? ParseArea(*second) : std::nullopt;
                if (!secondArea)
                    return call.Refuse(u"Range needs a cell reference such as A1 or A1:B2");
                area = Area {std::min(area.firstRow, secondArea->firstRow),
                             std::min(area.firstColumn, secondArea->firstColumn),
                             std::max(area.lastRow, secondArea->lastRow),
                             std::max(area.lastColumn, secondArea->lastColumn)};
            }
            return call.ReturnObject(NewRange(m_state, m_sheet, area));
        }
        }
        return DISP_E_MEMBERNOTFOUND;
    }

    State m_state;
    BookRef m_book;
    SheetRef m_sheet;
};

// Interior, Borders and Font: puts and gets over every cell of a range.
class RangePart final : public SheetObject {
public:
    enum class Kind { Interior, Borders, Font };
    RangePart(Kind kind, SheetRef sheet, const Area& area) : m_kind(kind), m_sheet(std::move(sheet)), m_area(area) {}

private:
    enum : DISPID { kColor = 1, kLineStyle, kName, kSize, kBold, kItalic, kStrikethrough, kUnderline, kWeight };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName interior[] = {{u"Color", kColor}};
        static constexpr MemberName borders[] = {{u"LineStyle", kLineStyle}, {u"Weight", kWeight}};
        static constexpr MemberName font[] = {{u"Name", kName}, {u"Color", kColor}, {u"Size", kSize},
                                              {u"Bold", kBold}, {u"Italic", kItalic},
                                              {u"Strikethrough", kStrikethrough}, {u"Underline", kUnderline}};
        switch (m_kind) {
        case Kind::Interior: return interior;
        case Kind::Borders: return borders;
        case Kind::Font: break;
        }
        return font;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        return call.IsPut() ? Put(id, call) : Get(id, call);
    }
    HRESULT Get(DISPID id, Invocation& call)
    {
        const CellFormat& format = FirstCell(*m_sheet, m_area).format;
        const CellFont& font = format.font;
        switch (id) {
        case kColor:
            if (m_kind == Kind::Interior)
                return call.ReturnInt(format.fill.value_or(0xFFFFFF));
            return call.ReturnInt(font.color);
        case kLineStyle: return call.ReturnInt(format.borders.top);
        case kWeight: return call.ReturnInt(2);
        case kName: return call.ReturnText(font.name);
        case kSize: return call.ReturnDouble(font.size);
        case kBold: return call.ReturnBool(font.bold);
        case kItalic: return call.ReturnBool(font.italic);
        case kStrikethrough: return call.ReturnBool(font.strikethrough);
        case kUnderline: return call.ReturnInt(font.underline ? 2 : -4142);
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT Put(DISPID id, Invocation& call)
    {
        std::function<void(Cell&)> change;
        switch (id) {
        case kColor: {
            const auto color = call.ValueInt();
            if (!color)
                return DISP_E_TYPEMISMATCH;
            const int32_t bgr = *color & 0xFFFFFF;
            if (m_kind == Kind::Interior)
                change = [bgr](Cell& cell) { cell.format.fill = bgr; };
            else
                change = [bgr](Cell& cell) { cell.format.font.color = bgr; };
            break;
        }
        case kLineStyle: {
            const auto style = call.ValueInt();
            if (!style || (*style != kLineNone && *style != kLineContinuous))
                return call.Refuse(u"LineStyle takes xlContinuous (1) or xlNone (-4142)");
            const int32_t line = *style;
            change = [line](Cell& cell) { cell.format.borders = CellBorders {line, line, line, line}; };
            break;
        }
        case kWeight: return S_OK;
        case kName: {
            const auto name = call.ValueText();
            if (!name || name->size() > 255)
                return call.Refuse(u"Font.Name takes a face name of at most 255 characters");
            change = [face = *name](Cell& cell) { cell.format.font.name = face; };
            break;
        }
        case kSize: {
            const auto size = call.ValueDouble();
            if (!size || !(*size >= 1 && *size <= 409))
                return call.Refuse(u"Font.Size takes 1 to 409 points");
            change = [points = *size](Cell& cell) { cell.format.font.size = points; };
            break;
        }
        case kBold:
        case kItalic:
        case kStrikethrough:
        case kUnderline: {
            auto flag = call.ValueBool();
            if (!flag)
                return DISP_E_TYPEMISMATCH;
            if (id == kUnderline)
                flag = call.ValueInt() != -4142 && *flag;
            const bool on = *flag;
            change = [id, on](Cell& cell) {
                CellFont& font = cell.format.font;
                (id == kBold ? font.bold : id == kItalic ? font.italic : id == kUnderline ? font.underline
                                                                                      : font.strikethrough) = on;
            };
            break;
        }
        default: return DISP_E_MEMBERNOTFOUND;
        }
        return ForEachCell(*m_sheet, m_area, call, change);
    }

    Kind m_kind;
    SheetRef m_sheet;
    Area m_area;
};

class RangeObject final : public SheetObject {
public:
    RangeObject(State state, SheetRef sheet, const Area& area)
        : m_state(std::move(state)), m_sheet(std::move(sheet)), m_area(area)
    {
    }

private:
    enum : DISPID {
        kMerge = 1, kSelect, kActivate, kHorizontalAlignment, kVerticalAlignment, kInterior, kBorders, kFont,
        kNumberFormat, kValue, kColumnWidth, kRowHeight, kCopy, kClear, kPasteSpecial, kAddress, kRow, kColumn,
    };
    std::span<const MemberName> Members() const override
    {
        static constexpr MemberName members[] = {
            {u"Merge", kMerge}, {u"Select", kSelect}, {u"Activate", kActivate},
            {u"HorizontalAlignment", kHorizontalAlignment}, {u"VerticalAlignment", kVerticalAlignment},
            {u"Interior", kInterior}, {u"Borders", kBorders}, {u"Font", kFont}, {u"NumberFormat", kNumberFormat},
            {u"Value", kValue}, {u"ColumnWidth", kColumnWidth}, {u"RowHeight", kRowHeight}, {u"Copy", kCopy},
            {u"Clear", kClear}, {u"PasteSpecial", kPasteSpecial}, {u"Address", kAddress}, {u"Row", kRow},
            {u"Column", kColumn},
        };
        return members;
    }
    HRESULT Dispatch(DISPID id, Invocation& call) override
    {
        if (call.IsPut())
            return Put(id, call);
        const Cell& first = FirstCell(*m_sheet, m_area);
        switch (id) {
        case kMerge: m_sheet->Merge(m_area); return S_OK;
        case kSelect:
        case kActivate: return S_OK;
        case kHorizontalAlignment: return call.ReturnInt(first.format.horizontal);
        case kVerticalAlignment: return call.ReturnInt(first.format.vertical);
        case kInterior: return call.ReturnObject(Part(RangePart::Kind::Interior));
        case kBorders: return call.ReturnObject(Part(RangePart::Kind::Borders));
        case kFont: return call.ReturnObject(Part(RangePart::Kind::Font));
        case kNumberFormat: return call.ReturnText(first.format.numberFormat.empty() ? u"General" : first.format.numberFormat);
        case kValue:
            if (first.kind == Cell::Kind::Number)
                return call.ReturnDouble(first.number);
            if (first.kind == Cell::Kind::Text)
                return call.ReturnText(first.text);
            return call.ReturnEmpty();
        case kColumnWidth: {
            auto found = m_sheet->ColumnWidths().find(m_area.firstColumn);
            return call.ReturnDouble(found == m_sheet->ColumnWidths().end() ? 8.43 : found->second);
        }
        case kRowHeight: {
            auto found = m_sheet->RowHeights().find(m_area.firstRow);
            return call.ReturnDouble(found == m_sheet->RowHeights().end() ? 15 : found->second);
        }
        case kCopy: return Copy();
        case kClear: m_sheet->Clear(m_area); return S_OK;
        case kPasteSpecial: return PasteSpecial(call);
        case kAddress: {
            std::u16string text = u"$" + ColumnLetters(m_area.firstColumn) + u"$" + Number(m_area.firstRow + 1);
            if (m_area.CellCount() > 1)
                text += u":$" + ColumnLetters(m_area.lastColumn) + u"$" + Number(m_area.lastRow + 1);
            return call.ReturnText(text);
        }
        case kRow: return call.ReturnInt(m_area.firstRow + 1);
        case kColumn: return call.ReturnInt(m_area.firstColumn + 1);
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT Put(DISPID id, Invocation& call)
    {
        switch (id) {
        case kHorizontalAlignment:
        case kVerticalAlignment: {
            const auto value = call.ValueInt();
            const bool horizontal = id == kHorizontalAlignment;
            const bool known = value && (horizontal ? (*value == kAlignGeneral || *value == kAlignLeft ||
                                                       *value == kAlignCenter || *value == kAlignRight)
                                                    : (*value == kAlignTop || *value == kAlignCenter ||
                                                       *value == kAlignBottom));
            if (!known)
                return call.Refuse(horizontal ? u"HorizontalAlignment takes 1, -4131, -4108 or -4152"
                                              : u"VerticalAlignment takes -4160, -4108 or -4107");
            const int32_t code = *value;
            return ForEachCell(*m_sheet, m_area, call, [horizontal, code](Cell& cell) {
                (horizontal ? cell.format.horizontal : cell.format.vertical) = code;
            });
        }
        case kNumberFormat: {
            const auto text = call.ValueText();
            if (!text || text->size() > 255)
                return call.Refuse(u"NumberFormat takes a format text of at most 255 characters");
            const std::u16string format = *text == u"General" ? std::u16string() : *text;
            return ForEachCell(*m_sheet, m_area, call, [&format](Cell& cell) { cell.format.numberFormat = format; });
        }
        case kValue: {
            Cell value;
            if (!StoreValue(call.Value(), value))
                return DISP_E_TYPEMISMATCH;
            return ForEachCell(*m_sheet, m_area, call, [&value](Cell& cell) {
                cell.kind = value.kind;
                cell.number = value.number;
                cell.text = value.text;
            });
        }
        case kColumnWidth:
        case kRowHeight: {
            const bool width = id == kColumnWidth;
            const auto size = call.ValueDouble();
            if (!size || !(*size >= 0 && *size <= (width ? 255 : 409)))
                return call.Refuse(width ? u"ColumnWidth takes 0 to 255" : u"RowHeight takes 0 to 409 points");
            if (width) {
                for (int32_t column = m_area.firstColumn; column <= m_area.lastColumn; ++column)
                    m_sheet->SetColumnWidth(column, *size);
            } else {
                for (int32_t row = m_area.firstRow; row <= m_area.lastRow; ++row)
                    m_sheet->SetRowHeight(row, *size);
            }
            return S_OK;
        }
        }
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT Copy()
    {
        ApplicationState& state = *m_state;
        state.copied.clear();
        for (const auto& [position, cell] : m_sheet->Cells()) {
            const auto [row, column] = position;
            if (row >= m_area.firstRow && row <= m_area.lastRow && column >= m_area.firstColumn &&
                column <= m_area.lastColumn)
                state.copied.push_back({{row - m_area.firstRow, column - m_area.firstColumn}, cell});
        }
        state.copying = true;
        return S_OK;
    }
    // PasteSpecial(kind): values of the last Copy, or everything the
    // clipboard's HTML table holds.
    HRESULT PasteSpecial(Invocation& call)
    {
        const int32_t kind = call.Int(0).value_or(kPasteAll);
        if (kind == kPasteValues) {
            ApplicationState& state = *m_state;
            if (!state.copying)
                return call.Refuse(u"Nothing was copied to paste");
            for (const auto& [offset, source] : state.copied) {
                const int64_t row = int64_t(m_area.firstRow) + offset.first;
                const int64_t column = int64_t(m_area.firstColumn) + offset.second;
                if (row >= kMaxRows || column >= kMaxColumns)
                    continue;
                Cell& target = m_sheet->At(int32_t(row), int32_t(column));
                target.kind = source.kind;
                target.number = source.number;
                target.text = source.text;
            }
            return S_OK;
        }
        if (kind != kPasteAll)
            return call.Refuse(u"PasteSpecial takes xlPasteAll (-4104) or xlPasteValues (-4163)");
        std::u16string reason;
        if (!PasteClipboardHtml(*m_sheet, m_area.firstRow, m_area.firstColumn, reason))
            return call.Refuse(reason);
        ++m_state->htmlPastes;
        return S_OK;
    }
    IDispatch* Part(RangePart::Kind kind) { return new (std::nothrow) RangePart(kind, m_sheet, m_area); }
    static std::u16string Number(int32_t value)
    {
        std::u16string text;
        for (char c : std::to_string(value))
            text += char16_t(c);
        return text;
    }

    State m_state;
    SheetRef m_sheet;
    Area m_area;
};

}  // namespace

IDispatch* NewWorksheet(State state, BookRef book, SheetRef sheet)
{
    return new (std::nothrow) WorksheetObject(std::move(state), std::move(book), std::move(sheet));
}

IDispatch* NewRange(State state, SheetRef sheet, const Area& area)
{
    return new (std::nothrow) RangeObject(std::move(state), std::move(sheet), area);
}

SheetRef SheetBehind(IDispatch* object)
{
    if (!object)
        return nullptr;
    void* own = nullptr;
    if (FAILED(object->QueryInterface(kSheetObjectIid, &own)))
        return nullptr;
    auto* sheetObject = static_cast<SheetObject*>(static_cast<IDispatch*>(own));
    auto* worksheet = dynamic_cast<WorksheetObject*>(sheetObject);
    SheetRef sheet = worksheet ? worksheet->Sheet() : nullptr;
    sheetObject->Release();
    return sheet;
}

}  // namespace plat::sheet
