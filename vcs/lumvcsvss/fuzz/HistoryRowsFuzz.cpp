// Hunts for crashes and out-of-range reads in the history's reading of a
// version: a version object answers the texts and date the input gives
// (any UTF-16 units, lone surrogates included, and any double), each
// member failing when the input says so, under filters the input gives
// too. The row, the details, and the date texts must keep their shapes.
#include "automation/SsAutomation.h"
#include "dialogs/history/HistoryRows.h"

#include "platform/com/ComObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace lumvss;

class FuzzVersion final : public plat::ComObjectT<FuzzVersion, IVSSVersion> {
public:
    FuzzVersion(unsigned failures, std::vector<std::u16string> texts, DATE date)
        : m_failures(failures), m_texts(std::move(texts)), m_date(date)
    {
    }
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IVSSVersion; }
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    HRESULT get_Username(BSTR* out) override { return Text(0, out); }
    HRESULT get_VersionNumber(int32_t* number) override
    {
        *number = int32_t(m_texts[1].size()) - 3;
        return Fails(1) ? E_FAIL : S_OK;
    }
    HRESULT get_Action(BSTR* out) override { return Text(2, out); }
    HRESULT get_Date(DATE* date) override
    {
        *date = m_date;
        return Fails(3) ? E_FAIL : S_OK;
    }
    HRESULT get_Comment(BSTR* out) override { return Text(4, out); }
    HRESULT get_Label(BSTR* out) override { return Text(5, out); }
    HRESULT Unused13() override { return E_NOTIMPL; }
    HRESULT get_LabelComment(BSTR* out) override { return Text(6, out); }

private:
    bool Fails(int member) const { return (m_failures >> member) & 1; }
    HRESULT Text(int member, BSTR* out)
    {
        // A failing read may still hand something back, which the reader
        // must free.
        *out = SysAllocStringLen(m_texts[member].data(), UINT(m_texts[member].size()));
        return Fails(member) ? E_FAIL : S_OK;
    }
    unsigned m_failures;
    std::vector<std::u16string> m_texts;
    DATE m_date;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10)
        return 0;
    const unsigned failures = data[0];
    const unsigned flags = data[1];
    DATE date = 0;
    std::memcpy(&date, data + 2, sizeof date);
    // Ten texts split at the unit 0x000A: the version's seven fields
    // (the second only gives the number), then the user, from- and
    // to-date filters.
    std::vector<std::u16string> texts(10);
    size_t field = 0;
    for (size_t at = 10; at + 1 < size; at += 2) {
        const char16_t unit = char16_t(data[at] | data[at + 1] << 8);
        if (unit == u'\n' && field + 1 < texts.size())
            ++field;
        else
            texts[field] += unit;
    }
    HistoryFilter filter;
    filter.user = CString(texts[7].c_str());
    filter.fromDate = CString(texts[8].c_str());
    filter.toDate = CString(texts[9].c_str());
    filter.includeLabels = flags & 1;
    filter.labelsOnly = (flags >> 1) & 1;

    auto* version = new FuzzVersion(failures, texts, date);
    HistoryRow row;
    const bool kept = ReadHistoryRow(*version, filter, row);
    if (kept && row.labelled && row.first.IsEmpty())
        std::abort();
    CString fields[kDetailFieldCount];
    ReadHistoryDetail(*version, fields);
    version->Release();

    const CString text = FormatVersionDate(date);
    if (text != u"Format error" && text.GetLength() != 19)
        std::abort();
    const CString day = FormatVersionDay(date);
    if (!day.IsEmpty() && (day.GetLength() != 10 || text.Left(10) != day))
        std::abort();
    return 0;
}
