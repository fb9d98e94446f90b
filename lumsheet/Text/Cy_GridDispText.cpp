// The one road every shown or compared cell text takes: the cell's
// properties evaluated for a row and pivot into the grid's display cell,
// and the display cell's value laid out by its display type and mask
// (numbers, currency, exponents, dates, combo lookups and string masks).
// While a paint runs, what a cell's text takes from the cell alone is
// worked out once for the paint (Cy_GridTextPlan.h).
//
// Locale-dependent layouts read the locale's conventions from the table
// and never switch a locale, so other threads formatting at the same time
// keep their own.
#include "lumsheet/Text/Cy_GridTexts.h"

#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include "lumbase/format/Cy_Mask.h"
#include "lumbase/text/Cy_Locale.h"
#include "lumbase/text/Cy_NumberScan.h"
#include "lumbase/value/Cy_DateTime.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Display types and date null types by value.
enum : int32_t {
    kDispNone = 0,
    kDispNormal = 1,
    kDispText = 2,
    kDispNumber = 3,
    kDispExponent = 4,
    kDispDate = 5,
    kDispCurrency = 6,
    kDispCombo = 9,
    kDispDecorateText = 15,
};
enum : int32_t { kNullNone = 0, kNullText = 1, kNullMask = 2 };
constexpr int32_t kFromText = 1, kFromExpr = 2, kFromSubsum = 4;

// A value as a property hands it out: a value object gives its value.
Cy_Variant Plain(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    Cy_Object* object = value.ToObject();
    if (!object)
        return value;
    Cy_Variant plain;
    object->ConvToValue(plain);
    return plain;
}

// The property of source evaluated for the row, stored as the display
// cell's literal; an empty result leaves the display cell's default.
template <int Prop>
void CopyProp(Cy_GridTexts& grid, Cy_Cell& source, Cy_Cell& display, int32_t raw, int32_t pivot)
{
    const Cy_Variant value = Plain(source.GetHolder(Prop)->GetDispVariant(grid.TextsComponent(), raw, pivot));
    if (!value.IsEmptyOrNull()) {
        grid.m_bDispCellWritten = true;
        display.SetSource<Prop>(value);
    }
}

// Whether text is a whole number in the classic grammar (white space may
// follow); its value in *value.
bool ScanNumber(const char* text, double* value)
{
    const char* end = nullptr;
    const double scanned = CyScanDouble(text, &end);
    if (end == text)
        return false;
    while (*end == ' ' || (*end >= '\t' && *end <= '\r'))
        ++end;
    if (*end != '\0')
        return false;
    *value = scanned;
    return true;
}

// Whether text is the plain digit text the layouts take: an optional minus,
// digits, optionally a point and more digits.
bool IsPlainDigits(const char* text, size_t size)
{
    size_t at = size == 0 || text[0] != '-' ? 0 : 1;
    const size_t first = at;
    while (at < size && text[at] >= '0' && text[at] <= '9')
        ++at;
    if (at == first)
        return false;
    if (at == size)
        return true;
    if (text[at++] != '.' || at == size)
        return false;
    while (at < size && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at == size;
}

// The value as the layouts see it: its text T, its number V and the
// digit text handed to the number layouts.
struct NumberInput {
    Cy_XString text;
    double value = 0.0;
    bool numeric = false;  // T reads as a number (or the value is one)
    Cy_XString digits;
    bool fromDouble = false;  // the digits are a double's, not a text's
};

// Only the text T; what the number layouts read besides is left out.
NumberInput ReadText(const Cy_Variant& given)
{
    NumberInput in;
    const Cy_Variant& value = given.Deref();
    if (!value.IsEmptyOrNull())
        in.text = value.ToString();
    return in;
}

NumberInput ReadNumber(const Cy_Variant& given, int32_t dispType)
{
    NumberInput in;
    const Cy_Variant& value = given.Deref();
    if (value.IsEmptyOrNull())
        return in;
    in.text = value.ToString();
    // The text read in place: an embedded NUL ends it, as a C string does.
    const char* text = in.text.GetString() ? in.text.GetString() : "";
    if (value.GetTag() == CY_VT_STRING || (dispType != kDispNumber && value.GetTag() != CY_VT_DECIMAL &&
                                            value.GetTag() != CY_VT_INT32 && value.GetTag() != CY_VT_DOUBLE)) {
        in.numeric = ScanNumber(text, &in.value);
    } else {
        in.value = value.ToDouble();
        in.numeric = !std::isnan(in.value);
        in.fromDouble = value.GetTag() == CY_VT_DOUBLE;
    }
    if (IsPlainDigits(text, std::strlen(text)))
        in.digits = in.text;
    else
        in.digits.Set(in.value, nullptr);
    return in;
}

// The input with the binary noise of a double taken off its digits: a
// double holds 15 significant decimal digits reliably, and its shortest
// digits beyond them are noise (a sum of two-place amounts kept as doubles
// reads 4699644.2299999995). The layouts cut what lies beyond their last
// place, and would show that noise as a cent short; rounded to 15
// significant digits it is 4699644.23 again, and a value the mask cuts
// (2.345 under "#,##0.00") is cut as before. Texts, exact values and
// digits in exponent form are handed on as they are.
NumberInput WithoutBinaryNoise(const NumberInput& in)
{
    const char* text = in.digits.GetString() ? in.digits.GetString() : "";
    const size_t size = std::strlen(text);
    if (!in.fromDouble || !IsPlainDigits(text, size))
        return in;
    size_t significant = 0;
    for (const char* at = text; *at; ++at)
        if (*at >= '0' && *at <= '9' && (significant > 0 || *at != '0'))
            ++significant;
    if (significant <= 15)
        return in;
    char digits[64];
    const std::to_chars_result made =
        std::to_chars(digits, digits + sizeof digits, in.value, std::chars_format::general, 15);
    if (made.ec != std::errc() || !IsPlainDigits(digits, size_t(made.ptr - digits)))
        return in;
    NumberInput out = in;
    out.digits = Cy_XString(digits, int(made.ptr - digits));
    out.value = CyScanDouble(out.digits.GetString(), nullptr);
    return out;
}

// A C lconv over the table's conventions (the texts stay in the table).
lconv LconvOf(const CY_LOCALE_CONV& from)
{
    lconv to{};
    to.decimal_point = const_cast<char*>(from.decimal_point);
    to.thousands_sep = const_cast<char*>(from.thousands_sep);
    to.grouping = const_cast<char*>(from.grouping);
    to.int_curr_symbol = const_cast<char*>(from.int_curr_symbol);
    to.currency_symbol = const_cast<char*>(from.currency_symbol);
    to.mon_decimal_point = const_cast<char*>(from.mon_decimal_point);
    to.mon_thousands_sep = const_cast<char*>(from.mon_thousands_sep);
    to.mon_grouping = const_cast<char*>(from.mon_grouping);
    to.positive_sign = const_cast<char*>(from.positive_sign);
    to.negative_sign = const_cast<char*>(from.negative_sign);
    to.int_frac_digits = from.int_frac_digits;
    to.frac_digits = from.frac_digits;
    to.p_cs_precedes = from.p_cs_precedes;
    to.p_sep_by_space = from.p_sep_by_space;
    to.n_cs_precedes = from.n_cs_precedes;
    to.n_sep_by_space = from.n_sep_by_space;
    to.p_sign_posn = from.p_sign_posn;
    to.n_sign_posn = from.n_sign_posn;
    return to;
}

// The five layout values of a number layout.
struct Layout {
    int groupSize, integerMode, maxFraction, minInteger, minFraction;
};

Cy_XString LayNumber(const NumberInput& given, const Layout& l, const lconv* locale)
{
    const NumberInput in = WithoutBinaryNoise(given);
    Cy_XString out;
    if (locale)
        SetMaskNumberLoc(out, locale, in.digits, in.value, l.groupSize > 1, l.integerMode, l.maxFraction,
                         l.minInteger, l.minFraction);
    else
        SetMaskNumber(out, in.digits, in.value, l.groupSize, l.integerMode, l.maxFraction, l.minInteger,
                      l.minFraction);
    return out;
}

Cy_XString LayCurrency(const NumberInput& given, const Layout& l, const lconv* locale)
{
    const NumberInput in = WithoutBinaryNoise(given);
    Cy_XString out;
    if (locale)
        SetMaskCurrencyLoc(out, locale, 0, in.digits, in.value, l.groupSize > 1, l.integerMode, l.maxFraction,
                           l.minInteger, l.minFraction);
    else
        SetMaskCurrency(out, in.digits, in.value, l.groupSize, l.integerMode, l.maxFraction, l.minInteger,
                        l.minFraction, nullptr, nullptr, nullptr);
    return out;
}

Layout MaskLayout(const Cy_CellMaskInfo& mask)
{
    return {mask.groupSize, mask.intDigits, mask.decDigits, mask.reqIntDigits, mask.reqDecDigits};
}

// The date of a non-empty value as milliseconds since 1970, read as the
// format's kind: a date, a time of day or both.
double DateValue(const Cy_Variant& value, uint16_t formatKind)
{
    const bool date = formatKind & Cy_CellMaskInfo::kDate, time = formatKind & Cy_CellMaskInfo::kTime;
    const Cy_DateTimePtr read = date && time ? value.ToDateTime() : time ? value.ToTime() : value.ToDate();
    return read ? read->ToDouble() : 0.0;
}

// The display cell's value: a group row's sub-total text, else the
// expression, else the text.
void PrepareDisplayValue(Cy_GridTexts& grid, Cy_Cell& cell, Cy_Cell& display, int32_t raw, int32_t pivot)
{
    Cy_BindExprProperty* subsum = cell.GetHolder(kSubsumtext);
    const int32_t level = grid.TextsRowLevel(raw);
    if (level > 0 && subsum->isSetted()) {
        display.CurrentValue() = Plain(subsum->GetDispVariant(grid.TextsComponent(), raw, pivot));
        display.preparedFrom = kFromSubsum;
    } else if (cell.GetHolder(kExpr)->isSetted()) {
        display.CurrentValue() = Plain(grid.TextsEvalExpr(&cell, raw, pivot));
        display.preparedFrom = kFromExpr;
    } else if (grid.TextsTakePrepared(&cell, raw, pivot, display.CurrentValue())) {
        // What the paint's cell loop has just read for this cell and row.
        display.preparedFrom = kFromText;
    } else {
        display.CurrentValue() = Plain(cell.GetHolder(kText)->GetDispVariant(grid.TextsComponent(), raw, pivot));
        display.preparedFrom = kFromText;
    }
}

}  // namespace

Cy_XString Cy_GridTexts::GetCellText(Cy_Cell* cell, int32_t row, int32_t pivot, int useDispCell)
{
    if (!cell)
        return Cy_XString();
    return GetCellDispText(cell, TextsRealRow(row), pivot, useDispCell, 1);
}

Cy_XString Cy_GridTexts::GetCellDispText(Cy_Cell* cell, int32_t row, int32_t pivot, int useDispCell,
                                         int rowIsDatasetRow)
{
    Cy_Cell* work = TextsDisplayCell();
    if (!cell || !work)
        return Cy_XString();
    const int32_t raw = rowIsDatasetRow || row < 0 ? row : TextsRealRow(row);
    if (useDispCell)
        return GetMaskText(TextsEditCell(cell, row, pivot));

    Cy_Cell& display = *work;
    // A cell that writes nothing into the display cell finds it as the reset
    // below leaves it (or the last one, when nothing wrote since): its plan
    // then goes straight to the layout.
    Cy_GridTextPlan* plan = TextPlanFor(*cell);
    const bool planned = plan && plan->laidOut && !plan->writes;
    // The display cell goes back to its defaults only after a text that
    // wrote into it: resetting every value it has made costs more than the
    // rest of a plain text cell's layout.
    const bool reset = m_bDispCellWritten;
    if (reset) {
        display.SetDefault();
        m_bDispCellWritten = false;
    }
    PrepareDisplayValue(*this, *cell, display, raw, pivot);
    // An expression may lay another cell's text out through the display
    // cell; the cell's values are then copied again.
    if (planned && !m_bDispCellWritten) {
        switch (plan->type) {
        case kDispDate: return GetDateText(&display, -1, -1);
        case kDispCombo: return TextsComboText(&display, raw, pivot);
        default: return GetMaskText(&display, plan->layoutType, plan);
        }
    }

    CopyProp<kLocale>(*this, *cell, display, raw, pivot);
    CopyProp<kDisplaytype>(*this, *cell, display, raw, pivot);
    int32_t type = display.GetEnumValue(kDisplaytype);
    // The type the column gives is handed to the layout rather than
    // written into the display cell; a type without a keyword is left to
    // the layout to find, as the display cell then has none.
    int32_t layoutType = type;
    if (type < 0 || type == kDispNormal) {
        type = TextsDefaultType(cell);
        layoutType = g_Enum_GridDispType.ConvToName(type) ? type : -1;
    }
    const auto noteLaidOut = [&] {
        if (!plan)
            return;
        plan->laidOut = true;
        plan->writes = m_bDispCellWritten;
        plan->type = type;
        plan->layoutType = layoutType;
    };

    switch (type) {
    case kDispNormal:
    case kDispText:
    case kDispDecorateText:
        CopyProp<kMask>(*this, *cell, display, raw, pivot);
        CopyProp<kMaskchar>(*this, *cell, display, raw, pivot);
        CopyProp<kEditclipmode>(*this, *cell, display, raw, pivot);
        break;
    case kDispNumber:
    case kDispCurrency: CopyProp<kMask>(*this, *cell, display, raw, pivot); break;
    case kDispExponent:
        CopyProp<kMask>(*this, *cell, display, raw, pivot);
        CopyProp<kDisplayexpdec>(*this, *cell, display, raw, pivot);
        break;
    case kDispDate:
        // The date layout reads the type from the display cell.
        if (display.GetEnumValue(kDisplaytype) != type && layoutType >= 0) {
            m_bDispCellWritten = true;
            display.SetSource<kDisplaytype>(Cy_Variant(Cy_XString(g_Enum_GridDispType.ConvToName(type))));
        }
        CopyProp<kCalendardisplaynulltype>(*this, *cell, display, raw, pivot);
        CopyProp<kCalendardisplaynulltext>(*this, *cell, display, raw, pivot);
        CopyProp<kMask>(*this, *cell, display, raw, pivot);
        display.ParseMaskInfo();
        noteLaidOut();
        return GetDateText(&display, -1, -1);
    case kDispCombo:
        CopyProp<kCombodataset>(*this, *cell, display, raw, pivot);
        CopyProp<kCombocodecol>(*this, *cell, display, raw, pivot);
        CopyProp<kCombodatacol>(*this, *cell, display, raw, pivot);
        CopyProp<kCombodisplaynulltype>(*this, *cell, display, raw, pivot);
        CopyProp<kCombodisplaynulltext>(*this, *cell, display, raw, pivot);
        noteLaidOut();
        return TextsComboText(&display, raw, pivot);
    default: break;
    }
    // A display cell written into since its reset parses its mask again; an
    // untouched one keeps what its reset parsed.
    if (reset || m_bDispCellWritten)
        display.ParseMaskInfo();
    noteLaidOut();
    return GetMaskText(&display, layoutType, plan);
}

// --- plans kept through a paint -------------------------------------------------------------------

namespace {

// The properties the display text copies into the display cell for a row.
constexpr int kCopiedProps[] = {kLocale,
                                kDisplaytype,
                                kMask,
                                kMaskchar,
                                kEditclipmode,
                                kDisplayexpdec,
                                kCalendardisplaynulltype,
                                kCalendardisplaynulltext,
                                kCombodataset,
                                kCombocodecol,
                                kCombodatacol,
                                kCombodisplaynulltype,
                                kCombodisplaynulltext};

bool CopiesRowFree(Cy_Cell& cell)
{
    for (int prop : kCopiedProps)
        if (cell.GetHolder(prop)->isSetBindExpr())
            return false;
    return true;
}

}  // namespace

void Cy_GridTexts::BeginTextPlans()
{
    if (++m_textPlans.paint == 0)
        ++m_textPlans.paint;
}

Cy_GridTextPlan* Cy_GridTexts::TextPlanFor(Cy_Cell& cell)
{
    if (!TextsPainting() || m_textPlans.paint == 0 || &cell == TextsDisplayCell())
        return nullptr;
    Cy_GridTextPlan& plan = m_textPlans.SlotOf(&cell);
    m_textPlans.last = &plan;
    if (IsPlanCurrent(plan, &cell))
        return plan.rowFree ? &plan : nullptr;
    plan = Cy_GridTextPlan();
    plan.cell = &cell;
    plan.paint = m_textPlans.paint;
    plan.changes = TextsLookChanges();
    plan.dataset = TextsDataset();
    plan.locale = TextsLocale();
    // A cell without a plan stays without one until the key moves.
    plan.rowFree = CopiesRowFree(cell);
    return plan.rowFree ? &plan : nullptr;
}

bool Cy_GridTexts::IsPlanCurrent(const Cy_GridTextPlan& plan, const Cy_RawCell* cell) const
{
    return plan.cell == cell && plan.paint == m_textPlans.paint && plan.changes == TextsLookChanges() &&
           plan.dataset == TextsDataset() && plan.locale == TextsLocale();
}

Cy_GridTextPlan* Cy_GridTexts::LastTextPlanOf(const Cy_RawCell* cell)
{
    Cy_GridTextPlan* plan = m_textPlans.last;
    if (!plan || !cell || !TextsPainting() || !IsPlanCurrent(*plan, cell))
        return nullptr;
    return plan->rowFree ? plan : nullptr;
}

const lconv* Cy_GridTexts::LocaleConventionsOf(Cy_RawCell* displayCell, lconv& storage)
{
    Cy_XString localeName;
    if (TextsLocaleName(displayCell, localeName) == 0)
        return nullptr;
    storage = LconvOf(*CyLocaleConventions(localeName.GetString()));
    return &storage;
}

Cy_XString Cy_GridTexts::GetDateText(Cy_RawCell* displayCell, int32_t, int32_t)
{
    if (!displayCell)
        return Cy_XString();
    const Cy_Variant& value = displayCell->CurrentValue().Deref();
    const bool empty = value.IsEmptyOrNull() || (value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty());
    if (empty) {
        switch (displayCell->GetEnumValue(kCalendardisplaynulltype)) {
        case kNullNone: return Cy_XString();
        case kNullText: return displayCell->GetTextValue(kCalendardisplaynulltext);
        case kNullMask: return displayCell->GetMaskInfo().editPattern;
        default: break;
        }
    }
    return GetMaskText(displayCell);
}

Cy_XString Cy_GridTexts::GetMaskText(Cy_RawCell* displayCell)
{
    return GetMaskText(displayCell, -1);
}

Cy_XString Cy_GridTexts::GetMaskText(Cy_RawCell* displayCell, int32_t type)
{
    return GetMaskText(displayCell, type, nullptr);
}

Cy_XString Cy_GridTexts::GetMaskText(Cy_RawCell* displayCell, int32_t type, Cy_GridTextPlan* plan)
{
    if (!displayCell)
        return Cy_XString();
    if (type < 0) {
        type = displayCell->GetEnumValue(kDisplaytype);
        if (type < 0 || type == kDispNormal)
            type = TextsDefaultType(dynamic_cast<Cy_Cell*>(displayCell));
    }
    const Cy_Variant& value = displayCell->CurrentValue().Deref();
    // Only the number layouts read the value as a number.
    const bool numbers = type == kDispNumber || type == kDispExponent || type == kDispCurrency;
    const NumberInput in = numbers ? ReadNumber(value, type) : ReadText(value);
    const Cy_CellMaskInfo& mask = displayCell->GetMaskInfo();
    const bool numberMask = mask.kind & Cy_CellMaskInfo::kNumber;

    // A sub-total text stays as written.
    const bool textual = value.GetTag() == CY_VT_STRING || value.GetTag() == CY_VT_OBJECT;
    if (textual && displayCell->preparedFrom == kFromSubsum &&
        (type == kDispNumber || type == kDispDate || type == kDispCurrency))
        return in.text;

    // The locale's conventions, looked up only by the layouts that use them.
    lconv conventions{};
    const lconv* locale = nullptr;
    if ((type == kDispNumber || type == kDispCurrency || type == kDispDate) && plan) {
        if (!plan->localeRead) {
            plan->hasLocale = LocaleConventionsOf(displayCell, plan->conventions) != nullptr;
            plan->localeRead = true;
        }
        locale = plan->hasLocale ? &plan->conventions : nullptr;
    } else if (type == kDispNumber || type == kDispCurrency || type == kDispDate) {
        locale = LocaleConventionsOf(displayCell, conventions);
    }

    switch (type) {
    case kDispNumber:
        if (!numberMask)
            return in.numeric ? LayNumber(in, {3, -1, 20, in.text.IsEmpty() ? 0 : 1, 0}, locale) : in.text;
        if (!in.text.IsEmpty() || mask.zeroFill) {
            Cy_XString out = mask.prefix;
            out += LayNumber(in, MaskLayout(mask), locale);
            out += mask.suffix;
            return out;
        }
        return in.text;
    case kDispExponent: {
        Cy_XString out;
        SetMaskExponent(out, in.digits, in.value, displayCell->GetScalarValue(kDisplayexpdec));
        return out;
    }
    case kDispCurrency:
        if (numberMask)
            return LayCurrency(in, MaskLayout(mask), locale);
        return in.numeric ? LayCurrency(in, {3, -1, 4, in.text.IsEmpty() ? 0 : 1, 2}, locale) : in.text;
    case kDispDate: {
        const bool dated = mask.kind & (Cy_CellMaskInfo::kDate | Cy_CellMaskInfo::kTime);
        const Cy_XString format = dated ? displayCell->GetTextValue(kMask) : Cy_XString(GetDateMask());
        Cy_CellMaskInfo formatKind;
        formatKind.Parse(format, Cy_XString());
        const bool empty = value.IsEmptyOrNull() || in.text.IsEmpty();
        const double ms = empty ? 0.0 : DateValue(value, formatKind.kind);
        Cy_XString out;
        if (empty)
            return out;
        if (locale)
            SetMaskDateLoc(out, locale, format, ms);
        else
            SetMaskDate(out, format, ms);
        return out;
    }
    case kDispCombo: return in.text;
    default: break;
    }
    if (plan && plan->maskRead && !plan->hasMask)
        return in.text;
    const Cy_XString maskText = displayCell->GetTextValue(kMask);
    if (plan) {
        plan->maskRead = true;
        plan->hasMask = !maskText.IsEmpty();
    }
    if (maskText.IsEmpty())
        return in.text;
    if (!m_maskEngine)
        m_maskEngine = new Cy_MEStrLogic;
    auto* engine = static_cast<Cy_MEStrLogic*>(m_maskEngine.Get());
    engine->SetPropW(Cy_XString("mask"), Cy_Variant(maskText));
    engine->SetPropW(Cy_XString("maskchar"), Cy_Variant(displayCell->GetTextValue(kMaskchar)));
    const int32_t clip = displayCell->GetEnumValue(kEditclipmode);
    engine->SetPropW(Cy_XString("clipmode"), Cy_Variant(Cy_XString(clip <= 0 ? " " : "")));
    engine->SetValue(in.text, 0);
    return engine->GetText();
}
