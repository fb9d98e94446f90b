// Fuzzes the request envelopes (XML, binary, SSV) by round trip: named
// values and a dataset drawn from the input are written by a transaction
// request as its body and read back by the answer reader, hunting for
// crashes, leaks and undefined behaviour in the writers and the readers.
// It aborts when a law breaks:
//   - a body that was written reads back without failing, unless it is
//     empty (a binary envelope with no values and no dataset), which no
//     answer may be;
//   - it gives back the named values in order (an empty value may read as
//     unset) and the dataset with its columns, rows and cells, less what
//     the envelope cannot carry: XML has no form for control bytes other
//     than tab, CR and LF, and its writer leaves them out;
//   - a name holding CR, LF or NUL is never written.
#include "fuzz/FuzzInput_p.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Text from the input over an alphabet with the envelopes' own marks.
std::string Text(FuzzInput& input, bool name)
{
    static const char kAlphabet[] = "aZ09 _<>&\"'=\\:,;.\t\x1e\x1f";
    const int length = input.Range(name ? 6 : 10) + (name ? 1 : 0);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int pick = input.Range(int(sizeof kAlphabet) + 2);
        if (pick == int(sizeof kAlphabet) - 1)
            text += '\r';
        else if (pick == int(sizeof kAlphabet))
            text += '\n';
        else if (pick == int(sizeof kAlphabet) + 1)
            text += "\xc3\xa9";
        else
            text += kAlphabet[pick];
    }
    return text;
}

// The argument list's spelling of a text: blanks and "=" escaped. A
// backslash escapes only the separator after it and otherwise stays as
// written, so a text with a backslash before a blank, a "=" or its end has
// no spelling.
bool Spellable(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\\' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '='))
            return false;
    return true;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '=')
            out += '\\';
        out += c;
    }
    return out;
}

// A value or cell as the envelope of the data type carries it.
std::string Carried(int dataType, const std::string& text)
{
    if (dataType != 0)
        return text;
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\r' || c == '\n')
            out += c;
    return out;
}

std::string ValueText(const Cy_Variant& value)
{
    if (value.IsEmptyOrNull())
        return "";
    const Cy_XString text = value.ToString();
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    FuzzInput input(data, size);
    const int dataType = input.Range(3);

    std::vector<std::pair<std::string, std::string>> named;
    std::string arguments;
    bool badName = false;
    const int count = input.Range(5);
    for (int i = 0; i < count; ++i) {
        const std::string name = Text(input, true);
        const std::string value = Text(input, false);
        if (!Spellable(name) || !Spellable(value))
            continue;
        badName = badName || name.find_first_of("\r\n") != std::string::npos;
        bool seen = false;
        for (const auto& [earlier, unused] : named)
            seen = seen || earlier == name;
        if (!seen)
            named.emplace_back(name, value);
        arguments += (arguments.empty() ? "" : " ") + Escaped(name) + "=" + Escaped(value);
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    global->SetADLUrl(Cy_XString("http://h/app/start.jadl"));
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = new Cy_NormalDataset();
    const int columns = input.Range(4);
    std::vector<std::string> columnNames;
    for (int c = 0; c < columns; ++c) {
        std::string column = "c" + std::to_string(c);
        columnNames.push_back(column);
        dataset->AddColumn(Cy_XString(column.c_str()), CY_COLTYPE_STRING, 64, 0);
    }
    const int rows = columns > 0 ? input.Range(4) : 0;
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < rows; ++r) {
        const int row = dataset->AppendRow(CY_ROWTYPE_NORMAL);
        cells.emplace_back();
        for (int c = 0; c < columns; ++c) {
            std::string cell = Text(input, false);
            cells.back().push_back(cell);
            dataset->SetColumn(row, c, Cy_Variant(Cy_XString(cell.c_str(), int(cell.size()))));
        }
    }
    const bool withDataset = columns > 0;
    if (withDataset)
        (void)global->GetGlobalVariableContext()->GetDatasetList().Add("ds", dataset.Get());

    Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
    Cy_Service* service = nullptr;
    Cy_Buffer body;
    const int32_t made = request->InitTransaction(global.Get(), nullptr, Cy_XString("t1"), Cy_XString("svc"),
                                                  Cy_XString(withDataset ? "in=ds:A" : ""), Cy_XString(),
                                                  Cy_XString(arguments.c_str(), int(arguments.size())),
                                                  Cy_XString(), service, 0, dataType) == 0
                             ? request->MakeRequestBody(body)
                             : -1;
    if (made != 0) {
        global->Close();
        return 0;
    }
    if (badName)
        abort();
    if (body.GetLength() == 0) {
        global->Close();
        return 0;
    }

    Cy_RequestDatasetInfoPtr reader(new Cy_RequestDatasetInfo);
    (void)reader->InitTransaction(global.Get(), nullptr, Cy_XString("t2"), Cy_XString("svc"), Cy_XString(),
                                  Cy_XString("x=in"), Cy_XString(), Cy_XString(), service, 0, 0);
    Cy_VariableArray parameters;
    Cy_DatasetArray datasets;
    if (reader->ParseWhole(body, parameters, datasets) < 0)
        abort();

    const int got = parameters.Get() ? parameters->GetCount() : 0;
    if (got != int(named.size()))
        abort();
    for (int i = 0; i < got; ++i) {
        const Cy_Variable* variable = parameters.GetAt(i);
        const std::string name = variable->name.GetString() ? variable->name.GetString() : "";
        if (name != named[size_t(i)].first || ValueText(variable->value) != Carried(dataType, named[size_t(i)].second))
            abort();
    }
    if (withDataset) {
        Cy_Dataset* back = datasets.FindDataset("in");
        if (!back || back->GetRawColCount() != columns || back->GetRowCount() != rows)
            abort();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                Cy_Variant cell;
                (void)back->GetColumn(r, c, cell, -1);
                if (ValueText(cell) != Carried(dataType, cells[size_t(r)][size_t(c)]))
                    abort();
            }
    }
    global->Close();
    return 0;
}
