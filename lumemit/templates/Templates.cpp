// Reading the template documents, choosing one entry per id, and the line
// by line filling with its indentation rule:
//
//   1. The template is cut into lines at line feeds; empty lines go.
//   2. A placeholder found at column 0 of a line (not the first) takes the
//      indentation of the line before it as already filled: its leading
//      blanks, 4 more when the first other character is "{".
//   3. Each pair replaces every occurrence of its name on the line; what
//      it inserted is not searched again for the same name.
//   4. Every line of the result ends with a line feed.
#include "lumemit/templates/Templates.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/resources/EmitResources.h"

#include <array>
#include <cstring>
#include <string>

namespace lumemit {

namespace {

constexpr const char* kTemplateIds[kTemplateCount] = {
    "JADL", "JFDL", "JJS", "CSS", "LAUNCH", "QUICKJADL", "QUICKVIEW", "POPUP", "START_WIN", "START_AND", "START_IOS",
};

struct TemplateTable {
    std::array<Cy_XString, kTemplateCount> texts;
    std::array<Cy_XString, kTemplateCount> stamps;
};

TemplateTable& Table()
{
    static TemplateTable table;
    return table;
}

// Takes the eligible entries of one document into the empty slots; false
// when the document is not well-formed.
bool ReadDocument(std::string_view bytes)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->LoadXML(bytes.data(), int(bytes.size())) || !document->GetRootNode())
        return false;
    const Cy_XmlNode root(document->GetRootNode());
    for (Cy_XmlNode entry(root.GetFirstChild()); !entry.IsNull(); entry.SetNode(entry.GetNext())) {
        if (Cy_XString(entry.GetName()).CompareNoCase("Contents") != 0)
            continue;
        if (!Cy_XString(entry.GetAttrStr("enable")).ToBoolean())
            continue;
        const Cy_XString packing(entry.GetAttrStr("packing"));
        if (!packing.IsEmpty() && packing.ToInt32() > kGeneratorBuildStamp)
            continue;
        const char* id = entry.GetAttrStr("id");
        const int number = TemplateNumberOfId(id ? id : "");
        if (number < 0 || !Table().texts[size_t(number)].IsEmpty())
            continue;
        Table().texts[size_t(number)] = entry.GetValue();
        Table().stamps[size_t(number)] = packing;
    }
    return true;
}

int LeadingBlanks(const std::string& line)
{
    size_t blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ')
        ++blanks;
    if (blanks == line.size())
        return int(blanks);
    return int(blanks) + (line[blanks] == '{' ? 4 : 0);
}

// Replaces every occurrence of name in line from the first one (at first)
// by value, never searching the inserted text.
void ReplaceFrom(std::string& line, size_t first, const std::string& name, const std::string& value)
{
    std::string out = line.substr(0, first);
    size_t at = first;
    while (at != std::string::npos) {
        out += value;
        const size_t next = line.find(name, at + name.size());
        out.append(line, at + name.size(), (next == std::string::npos ? line.size() : next) - (at + name.size()));
        at = next;
    }
    line.swap(out);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

int TemplateNumberOfId(std::string_view id)
{
    for (int i = 0; i < kTemplateCount; ++i)
        if (id == kTemplateIds[i])
            return i;
    return -1;
}

int CreateTemplates()
{
    return CreateTemplatesFrom([](int resourceId) -> std::optional<std::string_view> {
        const std::optional<EmitResource> resource = FindEmitResource("HTML", resourceId);
        if (!resource)
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(resource->data), resource->size);
    });
}

int CreateTemplatesFrom(const TemplateSource& source)
{
    LogMessage(kLogPlain, "Analyzing Resource...\n");
    for (int id = kFirstTemplateResource; id <= kLastTemplateResource; ++id) {
        const std::optional<std::string_view> bytes = source(id);
        if (!bytes)
            return 0;
        if (bytes->empty())
            continue;
        if (!ReadDocument(*bytes))
            return 0;
    }
    return 1;
}

void ClearTemplates() { Table() = TemplateTable(); }

const Cy_XString& TemplateText(int number)
{
    if (number < 0 || number >= kTemplateCount)
        return Cy_XString::_CyNullString;
    return Table().texts[size_t(number)];
}

const Cy_XString& TemplateStamp(int number)
{
    if (number < 0 || number >= kTemplateCount)
        return Cy_XString::_CyNullString;
    return Table().stamps[size_t(number)];
}

Cy_XString IndentText(int count, const Cy_XString& value)
{
    if (count <= 0 || value.IsEmpty())
        return value;
    const std::string pad(size_t(count), ' ');
    std::string text(value.GetString(), size_t(value.GetLength()));
    ReplaceAll(text, "\n", "\n" + pad);
    // Blank lines carry no pad; a run of them needs more than one pass.
    const std::string padded = "\n" + pad + "\n";
    while (text.find(padded) != std::string::npos)
        ReplaceAll(text, padded, "\n\n");
    if (text.size() > pad.size() + 1 && text.compare(text.size() - pad.size() - 1, std::string::npos, "\n" + pad) == 0)
        text.resize(text.size() - pad.size());
    text.insert(0, pad);
    return Cy_XString(text.c_str(), int(text.size()));
}

Cy_XString FillTemplateText(const Cy_XString& templateText, const Cy_NamedStrArrayObject* pairs)
{
    const std::string source(templateText.GetString(), size_t(templateText.GetLength()));
    std::string result;
    std::string previous;
    bool first = true;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos)
            end = source.size();
        std::string line = source.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        for (int i = 0; pairs && i < pairs->GetSize(); ++i) {
            const Cy_NamedStr& pair = pairs->GetAt(i);
            const std::string name(pair.name.GetString(), size_t(pair.name.GetLength()));
            if (name.empty())
                continue;
            const size_t at = line.find(name);
            if (at == std::string::npos)
                continue;
            const int indent = (!first && at == 0) ? LeadingBlanks(previous) : 0;
            const Cy_XString value = IndentText(indent, pair.value);
            ReplaceFrom(line, at, name, std::string(value.GetString(), size_t(value.GetLength())));
        }
        result += line;
        result += '\n';
        previous.swap(line);
        first = false;
    }
    return Cy_XString(result.c_str(), int(result.size()));
}

Cy_XString FillTemplate(const Cy_NamedStrArrayObject* pairs, int number)
{
    if (number < 0 || number >= kTemplateCount)
        return Cy_XString();
    return FillTemplateText(Table().texts[size_t(number)], pairs);
}

int WriteTemplate(const Cy_NamedStrArrayObject* pairs, int number, const Cy_XString& path)
{
    const Cy_XString text = FillTemplate(pairs, number);
    // The project model's write answers 0 when it wrote, negative when not.
    if (CTiFile::WriteFile(path, text, 0) >= 0) {
        if (IsReportOnlyRun())
            LogMessage(kLogReport, "%s\n", path.GetString());
        return 1;
    }
    LogMessage(kLogError, "Failed Write File... : %s\n", path.GetString());
    return 0;
}

}  // namespace lumemit
