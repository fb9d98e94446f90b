// The request of a transaction or dataset URL load: taking the texts,
// resolving the address, the dataset lists and named values, and the three
// request envelopes.
#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Data/Cy_DataIterator.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"
#include "lumdata/Data/Cy_DataStream.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include <cstring>
#include <string>
#include <vector>

CY_IMPLEMENT_TYPE(Cy_RequestDatasetInfo, Cy_Object, "RequestDatasetInfo")

namespace {

constexpr uint32_t kUtf8 = 65001;
constexpr int kBinaryVersion = 5000;
constexpr char kRecordSeparator = '\x1e';

// The envelope of a data type: 1 binary, 2 SSV, anything else XML.
int32_t KindOfDataType(int32_t dataType)
{
    return dataType == 1 ? CY_REQUEST_BIN : dataType == 2 ? CY_REQUEST_SSV : CY_REQUEST_XML;
}

// Splits text at one separator into tokens, empty ones kept.
int Split(Cy_XStrArray& parts, const Cy_XString& text, const char* separator, int escape)
{
    parts.RemoveAll();
    return parts.Parse(text.GetString(), text.GetLength(), separator, escape, 0, 0, 0, 1, 0);
}

// Splits an argument text at separator; a backslash in front of the
// separator keeps it inside the part (and is dropped), any other backslash
// stays as written so that the next split can still see it.
std::vector<std::string> SplitUnescaped(const Cy_XString& text, char separator)
{
    std::vector<std::string> parts(1);
    const char* bytes = text.GetString();
    for (int i = 0; bytes && i < text.GetLength(); ++i) {
        if (bytes[i] == '\\' && i + 1 < text.GetLength() && bytes[i + 1] == separator)
            parts.back() += bytes[++i];
        else if (bytes[i] == separator)
            parts.emplace_back();
        else
            parts.back() += bytes[i];
    }
    return parts;
}

// A parameter id as an attribute value: the marks that would end or change
// it as entities, and a tab as a reference so that it is not read back as a
// blank. Blanks stay as they are.
Cy_XString AttributeText(const Cy_XString& name)
{
    const char* bytes = name.GetString();
    std::string out;
    for (int i = 0; bytes && i < name.GetLength(); ++i) {
        switch (bytes[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t': out += "&#9;"; break;
        default: out += bytes[i]; break;
        }
    }
    return Cy_XString(out.c_str(), int(out.size()));
}

Cy_XString ValueText(const Cy_Variant& value)
{
    return value.Deref().ToString();
}

// Nothing to write between the tags: no value, or an empty text.
bool IsEmptyValue(const Cy_Variant& value)
{
    return value.IsEmptyOrNull() || (value.GetTag() == CY_VT_STRING && ValueText(value).IsEmpty());
}

}  // namespace

Cy_RequestDatasetInfo::Cy_RequestDatasetInfo() = default;
Cy_RequestDatasetInfo::~Cy_RequestDatasetInfo() = default;

const char* Cy_RequestDatasetInfo::GetTypeName() const { return _TypeName(); }

Cy_NormalDataset* Cy_RequestDatasetInfo::GetTargetDataset() const
{
    return static_cast<Cy_NormalDataset*>(m_targetDataset.Get());
}

// --- initialisation -------------------------------------------------------------------

int32_t Cy_RequestDatasetInfo::InitTransaction(Cy_PlatformGlobal* global, Cy_FormBase* form, const Cy_XString& id,
                                               const Cy_XString& url, const Cy_XString& inputList,
                                               const Cy_XString& outputList, const Cy_XString& arguments,
                                               const Cy_XString& callback, Cy_Service*& service, int32_t async,
                                               int32_t dataType)
{
    m_id = id;
    m_url = url;
    m_inputList = inputList;
    m_outputList = outputList;
    m_arguments = arguments;
    m_callback = callback;
    m_async = async;
    m_kind = KindOfDataType(dataType);
    Hold(global, form);
    m_isTransaction = 1;
    if (!global || ResolveUrl(service) < 0)
        return -1;
    m_valid = 1;
    if ((!m_inputList.IsEmpty() || !m_outputList.IsEmpty()) && ParseDatasetLists() < 0) {
        m_valid = -1;
        return -1;
    }
    if (ParseArguments() < 0) {
        m_valid = -1;
        return -1;
    }
    if (m_inputMap.GetCount() > 0 || m_parameters.GetCount() > 0)
        m_hasBody = 1;
    return 0;
}

int32_t Cy_RequestDatasetInfo::InitDatasetUrl(Cy_PlatformGlobal* global, Cy_FormBase* form,
                                              Cy_NormalDataset* target, const Cy_XString& url,
                                              const Cy_XString& responseDatasetId, const Cy_XString& arguments,
                                              Cy_Service*& service, int32_t async, int32_t dataType)
{
    m_id = url;
    m_url = url;
    m_responseDatasetId = responseDatasetId;
    m_arguments = arguments;
    m_async = async;
    m_kind = KindOfDataType(dataType);
    Hold(global, form);
    m_isTransaction = 0;
    m_targetDataset = target;
    if (!global || ResolveUrl(service) < 0)
        return -1;
    m_valid = 1;
    if (ParseArguments() < 0) {
        m_valid = -1;
        return -1;
    }
    if (m_parameters.GetCount() > 0)
        m_hasBody = 1;
    return 0;
}

void Cy_RequestDatasetInfo::Hold(Cy_PlatformGlobal* global, Cy_FormBase* form)
{
    // Held: an answer may arrive after the script let go of the form.
    m_global = global;
    m_globalRef = global;
    m_form = form;
    m_formRef = form;
}

int32_t Cy_RequestDatasetInfo::ResolveUrl(Cy_Service*& service)
{
    service = nullptr;
    Cy_PlatformGlobal* resolver = m_global;
    Cy_XString base;
    if (m_form) {
        base = m_form->GetFormUrl();
        if (Cy_PlatformGlobal* own = m_form->GetPlatformGlobal())
            resolver = own;
    } else {
        base = m_global->GetADLUrl();
    }
    return resolver->TransUrlIntoFullUrl(base, m_url, m_fullUrl, service) < 0 ? -1 : 0;
}

// --- lists --------------------------------------------------------------------------------

bool Cy_RequestDatasetInfo::SplitDatasetPair(const Cy_XString& item, Cy_XString& serverId, Cy_XString& clientId)
{
    Cy_XStrArray parts;
    if (Split(parts, item, "=", 0) != 2)
        return false;
    serverId = parts.GetAt(0);
    const Cy_XString& right = parts.GetAt(1);
    const char* text = right.GetString();
    const char* colon = text ? std::strchr(text, ':') : nullptr;
    clientId = colon && colon > text ? Cy_XString(text, int(colon - text)) : right;
    return true;
}

int32_t Cy_RequestDatasetInfo::RowSelectorOf(const Cy_XString& item)
{
    const char* text = item.GetString();
    const char* colon = text ? std::strrchr(text, ':') : nullptr;
    if (!colon)
        return CY_ROWSELECT_CURRENT;
    switch (colon[1]) {
    case 'A':
    case 'a':
        return CY_ROWSELECT_ALL;
    case 'U':
    case 'u':
        return CY_ROWSELECT_CHANGED;
    default:
        return CY_ROWSELECT_CURRENT;
    }
}

Cy_Dataset* Cy_RequestDatasetInfo::LookupClientDataset(const Cy_XString& clientId) const
{
    if (m_form)
        return m_form->GetDatasetObject(clientId);
    Cy_Object* found = m_global ? m_global->GetDatasetObject(clientId) : nullptr;
    return found && found->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(found) : nullptr;
}

int32_t Cy_RequestDatasetInfo::ParseDatasetLists()
{
    if (Split(m_inputItems, m_inputList, " ", 0) < 0)
        return -1;
    for (int i = 0; i < m_inputItems.GetCount(); ++i) {
        const Cy_XString& item = m_inputItems.GetAt(i);
        Cy_XString serverId, clientId;
        if (!SplitDatasetPair(item, serverId, clientId))
            continue;
        Cy_Dataset* client = LookupClientDataset(clientId);
        if (!client)
            continue;
        Cy_ObjectPtrT<Cy_NormalDataset> copy(new Cy_NormalDataset);
        copy->Assign(client);
        copy->SetName(serverId);
        // A repeated server id sends the later dataset in the earlier place.
        if (m_inputMap.SetAt(serverId.GetString(), copy.Get()) < 0)
            return -1;
        if (int(m_rowSelectors.size()) < m_inputMap.GetCount())
            m_rowSelectors.push_back(RowSelectorOf(item));
        else
            m_rowSelectors[size_t(m_inputMap.IndexOf(serverId.GetString()))] = RowSelectorOf(item);
    }
    return Split(m_outputItems, m_outputList, " ", 0) < 0 ? -1 : 0;
}

int32_t Cy_RequestDatasetInfo::ParseArguments()
{
    // Shared globals are the application's session with its own server:
    // only its origin sees them, never another host of the application or
    // one the user merely trusts.
    if (m_global && m_global->IsApplicationOrigin(m_fullUrl))
        if (Cy_GlobalVariableContext* variables = m_global->GetGlobalVariableContext())
            (void)variables->CopyFromSharedVariableList(m_parameters);
    m_argumentItems.RemoveAll();
    for (const std::string& item : SplitUnescaped(m_arguments, ' ')) {
        if (item.empty())
            continue;
        if (m_argumentItems.Add(item.c_str(), int(item.size())) < 0)
            return -1;
        const std::vector<std::string> parts = SplitUnescaped(Cy_XString(item.c_str(), int(item.size())), '=');
        // A line break, NUL or an SSV record or unit separator in a name
        // would end the name's line, string or unit in the envelopes and
        // make the server read another value.
        if (parts[0].find_first_of(std::string("\r\n\0\x1e\x1f", 5)) != std::string::npos)
            return -1;
        Cy_Variant value;
        value.Set(parts.size() >= 2 ? Cy_XString(parts[1].c_str(), int(parts[1].size())) : Cy_XString(""));
        // The first value of a name wins, a shared global variable first.
        if (m_parameters.Add(parts[0].c_str(), value) == -2)
            return -1;
    }
    return 0;
}

// --- envelopes --------------------------------------------------------------------------

int32_t Cy_RequestDatasetInfo::MakeRequestBody(Cy_Buffer& body) const
{
    if (m_valid != 1)
        return -1;
    switch (m_kind) {
    case CY_REQUEST_XML: return MakeXmlBody(body);
    case CY_REQUEST_BIN: return MakeBinBody(body);
    case CY_REQUEST_SSV: return MakeSsvBody(body);
    default: return -1;
    }
}

int32_t Cy_RequestDatasetInfo::MakeXmlBody(Cy_Buffer& body) const
{
    if (m_valid != 1)
        return -1;
    (void)body.Delete(0, body.GetLength());
    Cy_XString text("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Root>\r\n\t<Parameters>\r\n");
    for (int i = 0; i < m_parameters.GetCount(); ++i) {
        const Cy_Variable* parameter = m_parameters.GetAt(i);
        if (!parameter)
            continue;
        const Cy_Variant& value = parameter->value.Deref();
        text += "\t\t<Parameter id=\"";
        text += AttributeText(parameter->name);
        text += "\" type=\"";
        text += value.GetDatasetTypeString();
        text += "\"";
        if (IsEmptyValue(value)) {
            text += "/>\r\n";
        } else {
            text += ">";
            text += CyEncodeXml(ValueText(value));
            text += "</Parameter>\r\n";
        }
    }
    text += "\t</Parameters>\r\n";
    if (const Cy_ObjectHashArrayObject* map = m_inputMap.Get())
        for (int i = 0; i < map->GetCount(); ++i) {
            const auto* dataset = static_cast<const Cy_Dataset*>(map->GetObjectAt(i));
            if (dataset)
                dataset->SaveXml(text, m_rowSelectors[size_t(i)], 1);
            text += "\r\n";
        }
    text += "</Root>\r\n";
    return body.AppendStr(text, kUtf8) ? 0 : -1;
}

int32_t Cy_RequestDatasetInfo::MakeBinBody(Cy_Buffer& body) const
{
    if (m_valid != 1)
        return -1;
    (void)body.Delete(0, body.GetLength());
    if (m_parameters.GetCount() > 0 && m_parameters.Get()->Save(body, 1, kBinaryVersion) < 0)
        return -1;
    if (const Cy_ObjectHashArrayObject* map = m_inputMap.Get())
        for (int i = 0; i < map->GetCount(); ++i)
            if (const auto* dataset = static_cast<const Cy_Dataset*>(map->GetObjectAt(i)))
                if (dataset->SaveBin(body, m_rowSelectors[size_t(i)], kBinaryVersion) < 0)
                    return -1;
    return 0;
}

int32_t Cy_RequestDatasetInfo::MakeSsvBody(Cy_Buffer& body) const
{
    if (m_valid != 1)
        return -1;
    (void)body.Delete(0, body.GetLength());
    Cy_XString text("SSV:");
    text += cy_findcharset(kUtf8);
    text += Cy_XString(&kRecordSeparator, 1);
    // The dataset library's writer quotes a name or value that would read
    // back otherwise (holding ":", "=", a quote or a separator).
    if (CySsvVariablesSave(m_parameters, text) < 0)
        return -1;
    const Cy_ObjectHashArrayObject* map = m_inputMap.Get();
    const int datasets = map ? map->GetCount() : 0;
    for (int i = 0; i < datasets; ++i)
        if (const auto* dataset = static_cast<const Cy_Dataset*>(map->GetObjectAt(i))) {
            // The dataset writer fills a text of its own. A cell it cannot
            // write (a record separator or NUL has no escape) fails the body
            // rather than sending it without the dataset.
            Cy_XString block;
            if (dataset->SaveSSV(block, m_rowSelectors[size_t(i)], kUtf8, 0) < 0)
                return -1;
            text += block;
        }
    if (datasets == 0)
        text += Cy_XString(&kRecordSeparator, 1);
    return body.AppendStr(text, kUtf8) ? 0 : -1;
}
