// The CSV variable-and-dataset stream, as a transaction sends and receives
// it; lines end with CR LF:
//
//   CSV:<charset>
//   <name>="<value>",<name>="<value>",...     empty when there are none
//   Dataset:<id>                              one section per dataset
//   ...
//
// A value is written in double quotes with a backslash before every double
// quote and backslash it holds. The reader undoes exactly those two escapes,
// so every value but one holding a line break comes back as it was sent;
// any other backslash is read as it stands.
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_TextEscape.h"

#include <cstring>
#include <string>

namespace {

// One line of name=value pieces into variables. Pieces are separated by
// commas outside quotes; a double or single quote groups text up to the
// same quote and is itself left out. A piece without "=" is ignored; the
// name is the text before the first "=". false when memory runs out.
bool ReadVariableLine(const char* line, int length, Cy_VariableArray& variables)
{
    std::string piece;
    char quote = 0;
    for (int i = 0; i <= length; ++i) {
        if (i == length || (!quote && line[i] == ',')) {
            const size_t equals = piece.find('=');
            if (equals != std::string::npos) {
                const Cy_XString name(piece.data(), int(equals));
                const Cy_XString value(piece.data() + equals + 1, int(piece.size() - equals - 1));
                if (variables.Set(name.GetString(), Cy_Variant(value)) < 0)
                    return false;
            }
            piece.clear();
            continue;
        }
        const char c = line[i];
        if (!quote) {
            if (c == '"' || c == '\'')
                quote = c;
            else
                piece += c;
        } else if (c == quote) {
            quote = 0;
        } else if (c == '\\' && i + 1 < length && (line[i + 1] == quote || line[i + 1] == '\\')) {
            piece += line[++i];
        } else {
            piece += c;
        }
    }
    return true;
}

bool StartsWithNoCase(const char* text, int length, const char* prefix, int prefixLength)
{
    return length >= prefixLength && cy_strnicmp(text, prefix, prefixLength) == 0;
}

}  // namespace

int CyCsvStreamSave(const Cy_VariableArray& variables, Cy_DatasetArray& datasets, Cy_Buffer& output,
                    uint32_t codePage, int saveType)
{
    output = Cy_Buffer();
    if (codePage == 0)
        codePage = 65001;

    Cy_XString text("CSV:");
    text += cy_findcharset(codePage);
    text += "\r\n";
    const int count = variables.GetCount();
    for (int i = 0; i < count; ++i) {
        const Cy_Variable* variable = variables.GetAt(i);
        if (!variable)
            continue;
        if (i > 0)
            text += ",";
        text += variable->name;
        text += "=";
        text += CyQuoteStr(variable->value.ToString(), '"');
    }
    text += "\r\n";

    const int datasetCount = datasets.GetCount();
    for (int i = 0; i < datasetCount; ++i) {
        const Cy_Dataset* dataset = datasets.GetDataset(i);
        if (!dataset)
            continue;
        // The dataset's own text opens with a "CSV:" line of its own; the
        // stream has one already.
        Cy_XString section;
        if (dataset->SaveCSV(section, saveType, codePage) < 0)
            return -1;
        const char* start = section.GetString();
        const void* lineFeed = std::memchr(start, '\n', size_t(section.GetLength()));
        if (lineFeed) {
            const int skipped = int(static_cast<const char*>(lineFeed) - start) + 1;
            text.Append(start + skipped, section.GetLength() - skipped);
        }
    }

    if (!output.AppendStr(text, codePage)) {
        output = Cy_Buffer();
        return -1;
    }
    return output.GetLength();
}

int CyCsvStreamLoad(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const Cy_XString& text,
                    uint32_t /*codePage*/)
{
    variables.Release();
    datasets.Release();
    const char* data = text.GetString();
    const int length = text.GetLength();

    int pos = 0;
    if (StartsWithNoCase(data, length, "CSV", 3)) {
        const void* lineFeed = std::memchr(data, '\n', size_t(length));
        if (!lineFeed)
            return -1;
        pos = int(static_cast<const char*>(lineFeed) - data) + 1;
    }

    while (pos < length && !StartsWithNoCase(data + pos, length - pos, "Dataset:", 8)) {
        const void* lineFeed = std::memchr(data + pos, '\n', size_t(length - pos));
        const int end = lineFeed ? int(static_cast<const char*>(lineFeed) - data) : length;
        int lineEnd = end;
        if (lineEnd > pos && data[lineEnd - 1] == '\r')
            --lineEnd;
        if (!ReadVariableLine(data + pos, lineEnd - pos, variables))
            return -1;
        pos = lineFeed ? end + 1 : length;
    }

    while (pos < length) {
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
        if (!dataset)
            return -1;
        const int head = dataset->LoadCSVHead(data, length, pos, 1);
        if (head < 0)
            return head;
        const int next = dataset->LoadCSVData(data, length, head);
        if (next < 0)
            return next;
        pos = next;
        if (!datasets.FindDataset(dataset->GetName()))
            datasets.Add(dataset->GetName(), dataset.Get());
    }
    return pos;
}
