// Shared value conversions of the dataset readers and writers.
#include "Data/Cy_DataCell_p.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumdata/Cy_ColInfo.h"

namespace lumdata {

namespace {

// Conversions that fail their type test end here, with a defined string of length zero instead of
// undefined or null.
void SetEmptyString(Cy_Variant& out)
{
    out.SetStrValue("", 0);
}

void SetBase64(const char* text, int length, Cy_Variant& out)
{
    Cy_Buffer bytes;
    bytes.DecodeBase64(text, length);
    out.SetValue(Cy_Variant(bytes));
}

// Stores the date kind of a column from a text already known to be a date.
void SetDateKind(int type, const Cy_XString& text, Cy_Variant& out)
{
    // Types other than DATE and TIME take the datetime branch, so callers must pick out the three
    // date types before calling.
    Cy_Variant value;
    if (type == CY_COLTYPE_DATE)
        value.SetDate(text);
    else if (type == CY_COLTYPE_TIME)
        value.SetTime(text);
    else
        value.SetDateTime(text);
    out.SetValue(value);
}

// A value with another tag, or with no decimal behind it, counts as special too, so a conversion
// that yielded no decimal is turned down just like infinity or NaN.
bool IsSpecialDecimal(const Cy_Variant& value)
{
    const Cy_Decimal* decimal = value.GetTag() == CY_VT_DECIMAL ? value.GetDecimalRaw() : nullptr;
    return !decimal || decimal->special != 0;
}

}  // namespace

void ConvertCellText(int colType, const char* text, int length, Cy_Variant& out)
{
    // BLOB has to be decoded here, while the cell is still text: ConvertCellValue stores a BLOB
    // column's value as it stands and would keep the Base64 characters themselves.
    if (colType == CY_COLTYPE_BLOB) {
        SetBase64(text, length, out);
        return;
    }
    Cy_Variant source;
    source.SetStrValue(text, length);
    ConvertCellValue(colType, source, out);
}

void ConvertCellValue(int colType, const Cy_Variant& value, Cy_Variant& out)
{
    const Cy_Variant& v = value.Deref();
    // Undefined and null leave before the type tests, which would otherwise be free to turn them
    // into the empty string.
    if (v.IsEmptyOrNull()) {
        out.SetValue(v);
        return;
    }
    switch (colType) {
    case CY_COLTYPE_INT:
        // In an INT column the text "12" is stored as the number 12, while "abc" fails the test
        // and is stored as the empty string.
        if (v.IsCompatibleToInteger())
            out.SetValue(Cy_Variant(v.ToInt32(10, 1)));
        else
            SetEmptyString(out);
        return;
    case CY_COLTYPE_FLOAT:
        if (v.IsCompatibleToDouble()) {
            const double number = v.ToDouble();
            // Passing the compatibility test does not settle that the number is finite, so the
            // result is checked again; infinity and NaN drop to the empty string below.
            if (IsFiniteDouble(number)) {
                out.SetValue(Cy_Variant(number));
                return;
            }
        }
        SetEmptyString(out);
        return;
    case CY_COLTYPE_BIGDECIMAL:
        if (v.IsCompatibleToDecimal()) {
            // A decimal is taken over directly. Any other value goes through its text, so a double
            // is converted from the digits ToString gives, not from its binary value.
            Cy_Variant decimal;
            if (v.GetTag() == CY_VT_DECIMAL)
                decimal = v;
            else
                decimal.SetDecimalValue(v.ToString().GetString());
            if (!IsSpecialDecimal(decimal)) {
                out.SetValue(decimal);
                return;
            }
        }
        SetEmptyString(out);
        return;
    case CY_COLTYPE_DATE:
    case CY_COLTYPE_TIME:
    case CY_COLTYPE_DATETIME:
        if (v.IsCompatibleToDateTime()) {
            if (v.GetTag() == CY_VT_DATE) {
                // The column decides the kind (the binary form carries
                // none); the loaded value itself is left as it is.
                const Cy_DateTimePtr kinded = colType == CY_COLTYPE_DATE   ? v.ToDate()
                                              : colType == CY_COLTYPE_TIME ? v.ToTime()
                                                                           : v.ToDateTime();
                // The conversion can come back null even after the test above, so this is checked
                // before the pointer is handed on.
                if (!kinded) {
                    SetEmptyString(out);
                    return;
                }
                Cy_Variant date;
                date.SetDateTime(kinded.Get());
                out.SetValue(date);
            } else {
                SetDateKind(colType, v.ToString(), out);
            }
            return;
        }
        SetEmptyString(out);
        return;
    case CY_COLTYPE_BLOB:
        out.SetValue(v);
        return;
    // Strings and type numbers without a case of their own land here. Values that are not strings
    // are stored as their text, so the cell ends up holding a string.
    default:
        if (v.GetTag() == CY_VT_STRING)
            out.SetValue(v);
        else
            out.SetValue(Cy_Variant(v.ToString()));
        return;
    }
}

// Unlike ConvertCellText, this runs no compatibility test first: a text that does not fit the type
// gets whatever the conversion returns, not necessarily the empty string.
void ConvertTypedText(int type, const char* text, int length, Cy_Variant& out)
{
    if (!text || length <= 0) {
        out.SetValue(Cy_Variant());
        return;
    }
    Cy_Variant source;
    source.SetStrValue(text, length);
    switch (type) {
    case CY_COLTYPE_INT:
        out.SetValue(Cy_Variant(source.ToInt32()));
        return;
    case CY_COLTYPE_FLOAT:
        out.SetValue(Cy_Variant(source.ToDouble()));
        return;
    case CY_COLTYPE_BIGDECIMAL: {
        Cy_Variant decimal;
        decimal.SetDecimalValue(source.GetStringRaw().GetString());
        out.SetValue(decimal);
        return;
    }
    case CY_COLTYPE_DATE:
    case CY_COLTYPE_TIME:
    case CY_COLTYPE_DATETIME:
        SetDateKind(type, source.GetStringRaw(), out);
        return;
    case CY_COLTYPE_BLOB:
        SetBase64(text, length, out);
        return;
    default:
        out.SetValue(source);
        return;
    }
}

void ValueText(const Cy_Variant& value, bool blobColumn, Cy_XString& out)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull()) {
        out = Cy_XString();
        return;
    }
    // The value's own tag is tested before the column's type, so bytes are written as Base64 even
    // in a column that is not a BLOB.
    if (v.GetTag() == CY_VT_BLOB) {
        out = v.GetBlobRaw().EncodeBase64();
        return;
    }
    // Other values in a BLOB column are encoded from the bytes of their text, because
    // ConvertCellText will decode the cell when it is read back: "abc" is written as "YWJj".
    if (blobColumn) {
        Cy_Buffer bytes;
        const Cy_XString text = v.ToString();
        if (!bytes.Append(reinterpret_cast<const unsigned char*>(text.GetString()), text.GetLength()))
            out = Cy_XString();
        else
            out = bytes.EncodeBase64();
        return;
    }
    v.ToString(out);
}

}  // namespace lumdata
