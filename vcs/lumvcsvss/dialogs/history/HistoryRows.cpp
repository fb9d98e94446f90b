// The rows and details of a file's history (HistoryRows.h).
#include "dialogs/history/HistoryRows.h"

#include <cstdio>

namespace lumvss {

namespace {

constexpr const char16_t* kUnread = u"???";

CString ReadText(IVSSVersion& version, HRESULT (IVSSVersion::*member)(BSTR*), bool* ok = nullptr)
{
    BSTR text = nullptr;
    const HRESULT hr = (version.*member)(&text);
    if (ok)
        *ok = SUCCEEDED(hr);
    if (FAILED(hr)) {
        SysFreeString(text);
        return CString(kUnread);
    }
    return BstrToText(text);
}

CString Number(int32_t number)
{
    CString text;
    text.Format(u"%d", int(number));
    return text;
}

}  // namespace

CString FormatVersionDay(DATE date)
{
    SYSTEMTIME time{};
    if (!VariantTimeToSystemTime(date, &time))
        return CString();
    char text[32];
    std::snprintf(text, sizeof text, "%04u/%02u/%02u", unsigned(time.wYear), unsigned(time.wMonth),
                  unsigned(time.wDay));
    return CString::FromUtf8(text);
}

bool ReadHistoryRow(IVSSVersion& version, const HistoryFilter& filter, HistoryRow& row)
{
    row = HistoryRow();
    int32_t number = 0;
    if (SUCCEEDED(version.get_VersionNumber(&number))) {
        row.number = number;
        row.first = Number(number);
    } else {
        row.first = kUnread;
    }
    row.user = ReadText(version, &IVSSVersion::get_Username);
    DATE date = 0;
    const bool dated = SUCCEEDED(version.get_Date(&date));
    row.date = dated ? FormatVersionDate(date) : CString(kUnread);
    row.action = ReadText(version, &IVSSVersion::get_Action);

    if (!filter.user.IsEmpty() && filter.user.CompareNoCase(row.user) != 0)
        return false;
    if (!filter.fromDate.IsEmpty() || !filter.toDate.IsEmpty()) {
        // A version without a calendar day lies in no range.
        const CString day = dated ? FormatVersionDay(date) : CString();
        if (day.IsEmpty())
            return false;
        if (!filter.fromDate.IsEmpty() && filter.fromDate.Compare(day) > 0)
            return false;
        if (!filter.toDate.IsEmpty() && filter.toDate.Compare(day) < 0)
            return false;
    }
    bool labelRead = false;
    const CString label = ReadText(version, &IVSSVersion::get_Label, &labelRead);
    if (labelRead) {
        if (!filter.includeLabels && !label.IsEmpty())
            return false;
        if (filter.labelsOnly && label.IsEmpty())
            return false;
        if (!label.IsEmpty()) {
            row.first = label;
            row.labelled = true;
        }
    }
    return true;
}

void ReadHistoryDetail(IVSSVersion& version, CString (&fields)[kDetailFieldCount])
{
    for (CString& field : fields)
        field.Empty();
    int32_t number = 0;
    if (FAILED(version.get_VersionNumber(&number)))
        return;
    fields[kDetailNumber] = Number(number);
    DATE date = 0;
    if (FAILED(version.get_Date(&date)))
        return;
    fields[kDetailDate] = FormatVersionDate(date);
    HRESULT (IVSSVersion::*const texts[])(BSTR*) = {&IVSSVersion::get_Username, &IVSSVersion::get_Label,
                                                    &IVSSVersion::get_Action, &IVSSVersion::get_Comment,
                                                    &IVSSVersion::get_LabelComment};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        const CString text = ReadText(version, texts[i], &ok);
        if (!ok)
            return;
        fields[kDetailUser + i] = text;
    }
}

HRESULT WalkVersions(IVSSItem& item, int32_t flags, const std::function<void(IVSSVersion* version, HRESULT)>& each)
{
    ComRef<IVSSVersions> versions;
    HRESULT hr = item.get_Versions(flags, versions.Out());
    if (FAILED(hr) || !versions)
        return FAILED(hr) ? hr : E_POINTER;
    ComRef<IUnknown> collection;
    hr = versions->_NewEnum(collection.Out());
    if (FAILED(hr) || !collection)
        return FAILED(hr) ? hr : E_POINTER;
    ComRef<IEnumVARIANT> walk;
    hr = collection->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(walk.Out()));
    if (FAILED(hr) || !walk)
        return FAILED(hr) ? hr : E_NOINTERFACE;
    for (;;) {
        VARIANT element;
        VariantInit(&element);
        ULONG fetched = 0;
        if (walk->Next(1, &element, &fetched) != S_OK || fetched != 1) {
            VariantClear(&element);
            break;
        }
        if (element.vt == VT_DISPATCH) {
            ComRef<IVSSVersion> version;
            const HRESULT asked =
                element.pdispVal ? element.pdispVal->QueryInterface(IID_IVSSVersion, reinterpret_cast<void**>(version.Out()))
                                 : E_POINTER;
            each(SUCCEEDED(asked) ? version.Get() : nullptr, SUCCEEDED(asked) && !version ? E_POINTER : asked);
        }
        VariantClear(&element);
    }
    return S_OK;
}

}  // namespace lumvss
