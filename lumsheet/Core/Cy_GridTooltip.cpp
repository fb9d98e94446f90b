// The tooltip of a grid cell: its type and text from the cell's
// `tooltiptype` and `tooltiptext`, or from those of the cell's band,
// evaluated for the row under the mouse; the completion of a type into a
// placement (AdjustTooltipType); and the cell's rectangle on the screen the
// tooltip window is placed against; and ShowTooltip, which picks the text
// and the placement for the hovered cell when the platform asks for a
// tooltip: the cell's, else its band's, else the grid's own.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

namespace {

// The keyword values of a tooltip type.
enum : int32_t {
    kTop = 1,
    kBottom = 2,
    kLeft = 4,
    kRight = 8,
    kCenter = 16,
    kMouse = 32,
    kFit = 64,
    kInplace = 128,
    kVert = 256,
    kHorz = 512,
};

// The value of a tooltip property at a dataset row, real or displayed.
Cy_Variant ValueAt(Cy_Grid& grid, Cy_BindExprProperty* holder, int32_t raw, int32_t pivot, int real)
{
    if (!holder)
        return Cy_Variant();
    return real ? holder->GetRealValue(&grid, raw, pivot) : holder->GetDispValue(&grid, raw, pivot);
}

// A value read as a value object of type T: T itself when the value is
// one, a new T loaded from the value's text otherwise; null for no value
// or an object of another type. made keeps a new object alive.
template <class T, class Make>
T* ValueObject(const Cy_Variant& given, Cy_ObjectPtrT<T>& made, Make make)
{
    const Cy_Variant& value = given.Deref();
    if (value.IsEmptyOrNull())
        return nullptr;
    if (Cy_Object* object = value.ToObject())
        return dynamic_cast<T*>(object);
    made = make();
    if (!made.Get())
        return nullptr;
    (void)made->Load(value.ToString(), Cy_XString(","));
    return made.Get();
}

int32_t TypeOf(const Cy_Variant& value)
{
    Cy_ObjectPtrT<Cy_EnumMulti> made;
    const Cy_EnumMulti* type = ValueObject<Cy_EnumMulti>(
        value, made, [] { return Cy_ObjectPtrT<Cy_EnumMulti>(new Cy_EnumMulti(nullptr, &g_Enum_GridTooltipType)); });
    return type && !type->ChkDefault() ? Cy_Grid::AdjustTooltipType(type) : 0;
}

Cy_XString TextOf(const Cy_Variant& value)
{
    Cy_ObjectPtrT<Cy_Text> made;
    const Cy_Text* text =
        ValueObject<Cy_Text>(value, made, [] { return Cy_ObjectPtrT<Cy_Text>(new Cy_Text(nullptr)); });
    return text && !text->ChkDefault() ? text->GetText() : Cy_XString();
}

// A tooltip of the grid's own shows this far below the pointer.
constexpr int32_t kBelowPointer = 16;

// The application's popup, while an application object exists.
Cy_PlatformWndHost* TooltipHost(Cy_Grid& grid)
{
    Cy_AppWindowHost* application = Cy_AppWindowHostOf(grid.GetPlatformGlobal());
    Cy_PlatformWndHost* host = application ? application->GetPlatformWndHost() : nullptr;
    return host && host->HasApplicationObject() ? host : nullptr;
}

}  // namespace

Cy_CellBand* Cy_Grid::GetTooltipBand(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    const int32_t type = GetCellBandType(cell, row, pivot, real);
    // A cell that names no band type takes the band of its row.
    if (type == kNoBand)
        return GetBand(row);
    switch (type) {
    case kBandBody: return m_pBody;
    case kBandHead: return m_pHead;
    case kBandSumm: return m_pSumm;
    default: return nullptr;
    }
}

int32_t Cy_Grid::GetCellTooltipType(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    return cell ? TypeOf(ValueAt(*this, cell->GetHolder(kTooltiptype), GetRealRow(row), pivot, real)) : 0;
}

Cy_XString Cy_Grid::GetCellTooltipText(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    return cell ? TextOf(ValueAt(*this, cell->GetHolder(kTooltiptext), GetRealRow(row), pivot, real)) : Cy_XString();
}

int32_t Cy_Grid::GetBandTooltipType(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    Cy_CellBand* band = cell ? GetTooltipBand(cell, row, pivot, real) : nullptr;
    return band ? TypeOf(ValueAt(*this, band->GetHolder(Cy_CellBand::kTooltiptype), GetRealRow(row), pivot, real))
                : 0;
}

Cy_XString Cy_Grid::GetBandTooltipText(Cy_Cell* cell, int32_t row, int32_t pivot, int real)
{
    Cy_CellBand* band = cell ? GetTooltipBand(cell, row, pivot, real) : nullptr;
    return band ? TextOf(ValueAt(*this, band->GetHolder(Cy_CellBand::kTooltiptext), GetRealRow(row), pivot, real))
                : Cy_XString();
}

int32_t Cy_Grid::AdjustTooltipType(const Cy_EnumMulti* type)
{
    if (!type)
        return 0;
    int32_t t = static_cast<int32_t>(type->GetBits());
    if (t == kInplace)
        return kInplace | kVert | kLeft | kTop;
    if (!(t & (kVert | kHorz))) {
        // The first side written decides the direction the tooltip opens.
        for (int i = 0; i < type->GetEnumValCount(); ++i) {
            const uint32_t value = type->GetEnumVal(i);
            if (value == kTop || value == kBottom) {
                t |= kVert;
                break;
            }
            if (value == kLeft || value == kRight) {
                t |= kHorz;
                break;
            }
        }
    }
    // A direction with no anchor across it follows the mouse.
    if ((t & kVert) && !(t & (kLeft | kRight | kCenter | kFit)))
        t |= kMouse;
    if ((t & kHorz) && !(t & (kTop | kBottom | kCenter | kFit)))
        t |= kMouse;
    return t;
}

Cy_Rect Cy_Grid::GetCellTooltipRect(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    Cy_Canvas* own = canvas.Get();
    if (!own)
        return Cy_Rect::CyEmptyRect;
    Cy_Rect rect;
    (void)GetCellRect(rect, cell, nullptr, GetBand(row), row, pivot, 1, 0);
    Cy_Rect client, converted;
    (void)GetClientRect(client, CY_COORD_ROOTWINDOW);
    (void)own->ConvertRootWindowRect(client, &converted, CY_CONVERT_TO_SCREEN);
    return Cy_Rect(rect.left + converted.left, rect.top + converted.top, rect.right + converted.left,
                   rect.bottom + converted.top);
}

int Cy_Grid::ShowTooltip(Cy_Point point, int screen)
{
    Cy_PlatformWndHost* host = TooltipHost(*this);
    if (!host || !CheckRegion(canvas.Get(), point.x, point.y, screen))
        return 0;
    // The cell's own, then its band's, then the grid's text.
    Cy_Cell* cell = m_pPseudoCell;
    const int32_t row = m_nPseudoRow, pivot = m_nPseudoPivot;
    int32_t type = cell ? GetCellTooltipType(cell, row, pivot, 0) : 0;
    Cy_XString text = cell ? GetCellTooltipText(cell, row, pivot, 0) : Cy_XString();
    if (m_nPseudoBand != kNoBand) {
        if (type == 0)
            type = GetBandTooltipType(cell, row, pivot, 0);
        if (text.IsEmpty())
            text = GetBandTooltipText(cell, row, pivot, 0);
    }
    if (text.IsEmpty() && tooltipText)
        (void)tooltipText->Save(text);

    Cy_Point anchor = point;
    if (!screen && canvas)
        (void)canvas->ConvertRootWindowCoord(point.x, point.y, &anchor.x, &anchor.y, CY_CONVERT_TO_SCREEN);
    if (type != 0) {
        // Placed against the hovered cell by the cell's or band's type.
        if (text.IsEmpty())
            return 0;
        return host->ShowTooltipPopupInRect(this, anchor.x, anchor.y, GetCellTooltipRect(cell, row, pivot), type,
                                            text);
    }
    type = tooltipType ? tooltipType->GetCurValue() : 0;
    if (type == kInplace) {
        Cy_Rect own;
        (void)GetCanvasRect(own, CY_COORD_SCREEN);
        anchor = Cy_Point(own.left, own.top);
    } else {
        anchor.y += kBelowPointer;
    }
    return text.IsEmpty() ? 0 : host->ShowTooltipPopup(this, anchor.x, anchor.y, type, text);
}
