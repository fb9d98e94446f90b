// Reading object-info metadata documents into Object records and the
// platform global's enumeration and unit tables, and the keyword tables
// through which property attributes become member-table codes.
#include "lumcore/PlatformLib/Registry/Cy_ObjectInfoManager.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include <cctype>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>

CY_IMPLEMENT_TYPE(Cy_ObjectInfoRecord, Cy_Object, "ObjectInfoRecord")
CY_IMPLEMENT_TYPE(Cy_ValueTableHolder, Cy_Object, "ValueTableHolder")

namespace {

constexpr const char* kUnit = "Cy_ObjectInfoManager";

bool IsNamed(const Cy_XmlNode& node, const char* name)
{
    return cy_stricmp(node.GetName(), name) == 0;
}

const char* AttrOf(const Cy_XmlNode& node, const char* name)
{
    const char* value = node.GetAttrStr(name);
    return value ? value : "";
}

std::string Lower(const char* text)
{
    std::string out(text ? text : "");
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The keyword tables are built once, on first use, by the function-local
// statics' own thread-safe initialisation.
template <class Value>
using KeywordTable = std::unordered_map<std::string_view, Value>;

const KeywordTable<int32_t>& TypeTable()
{
    static const KeywordTable<int32_t> table = {
        {"number", 0},       {"number2", 41},      {"string", 1},          {"multilinestring", 28},
        {"enum", 21},        {"boolean", 2},       {"object", 100},        {"id", 6},
        {"datasetid", 106},  {"columnid", 39},     {"innerdatasetid", 107}, {"innercolumnid", 38},
        {"themeid", 123},    {"imageid", 7},       {"iconid", 33},         {"filename", 11},
        {"url", 1},          {"cssclass", 26},     {"color", 9},           {"background", 15},
        {"border", 13},      {"padding", 100},     {"margin", 100},        {"opacity", 19},
        {"fill", 20},        {"stroke", 100},      {"svgpath", 1},         {"font", 8},
        {"effect", 111},     {"progid", 29},       {"hotkey", 36},         {"multienum", 35},
        {"contents", 12},
    };
    return table;
}

const KeywordTable<int32_t>& GroupTable()
{
    static const KeywordTable<int32_t> table = {
        {"font", 0},          {"action", 1},         {"appearance", 2},       {"position", 3},
        {"binding", 4},       {"style", 5},          {"event", 6},            {"effect", 7},
        {"misc", 8},          {"misc.", 8},          {"gridtree", 9},         {"gridcombo", 10},
        {"gridhead", 11},     {"gridbody", 12},      {"gridsum", 13},         {"gridselect", 14},
        {"gridcheck", 15},    {"gridedit", 16},      {"griddate", 17},        {"gridexpand", 18},
        {"information", 19},  {"control", 20},       {"user properties", 20}, {"item information", 21},
        {"communication", 23}, {"sandbox", 24},
    };
    return table;
}

const KeywordTable<const char*>& StyleTypeTable()
{
    static const KeywordTable<const char*> table = {
        {"lumetra.Style_scalar", "Scalar"},
        {"lumetra.Style_color", "Color"},
        {"lumetra.Style_align", "Align"},
        {"lumetra.Style_background", "Background"},
        {"lumetra.Style_line", "LineType"},
        {"lumetra.Style_border", "Border"},
        {"lumetra.Style_bordertype", "BorderType"},
        {"lumetra.Style_gradation", "Gradations"},
        {"lumetra.Style_font", "Font"},
        {"lumetra.Style_padding", "Padding"},
        {"lumetra.Style_margin", "Margin"},
        {"lumetra.Style_shadow", "Shadow"},
        {"lumetra.Style_blur", "Blur"},
        {"lumetra.Style_glow", "Glow"},
        {"lumetra.Style_accessibility", "Accessibility"},
        {"lumetra.Style_fillbrush", "FillBrush"},
        {"lumetra.Style_strokepen", "Stroke"},
        {"lumetra.Style_hatch", "Hatch"},
    };
    return table;
}

}  // namespace

int32_t CyObjectInfoTypeCode(const char* keyword)
{
    const auto found = TypeTable().find(Lower(keyword));
    return found == TypeTable().end() ? 1 : found->second;
}

int32_t CyObjectInfoGroupCode(const char* keyword)
{
    const auto found = GroupTable().find(Lower(keyword));
    return found == GroupTable().end() ? 26 : found->second;
}

const char* CyObjectInfoStyleTypeName(const char* text)
{
    const auto found = StyleTypeTable().find(text ? text : "");
    return found == StyleTypeTable().end() ? nullptr : found->second;
}

// --- records and table holders ---------------------------------------------------------

Cy_ObjectInfoRecord::Cy_ObjectInfoRecord(const Cy_XString& id, _xmlNode* element, Cy_XmlDoc* document)
    : m_id(id), m_element(element), m_document(document)
{
}

Cy_ObjectInfoRecord::~Cy_ObjectInfoRecord() = default;

const char* Cy_ObjectInfoRecord::GetTypeName() const
{
    return _TypeName();
}

void Cy_ObjectInfoRecord::Replace(_xmlNode* element, Cy_XmlDoc* document)
{
    // The new document is taken before the old one goes: the element lives
    // in it.
    m_document = document;
    m_element = element;
}

Cy_ValueTableHolder::Cy_ValueTableHolder(Cy_EnumInfo* enumInfo) : m_enumInfo(enumInfo) {}
Cy_ValueTableHolder::Cy_ValueTableHolder(Cy_UnitInfo* unitInfo) : m_unitInfo(unitInfo) {}

Cy_ValueTableHolder::~Cy_ValueTableHolder()
{
    delete m_enumInfo;
    delete m_unitInfo;
}

const char* Cy_ValueTableHolder::GetTypeName() const
{
    return _TypeName();
}

const void* Cy_ValueTableHolder::GetTable() const
{
    return m_enumInfo ? static_cast<const void*>(m_enumInfo) : static_cast<const void*>(m_unitInfo);
}

const Cy_StyleEnumInfo* Cy_ValueTableHolder::GetStyleKeywords() const
{
    if (!m_enumInfo)
        return nullptr;
    std::call_once(m_viewMade, [this] { m_view.reset(new (std::nothrow) Cy_StyleEnumInfo(*m_enumInfo)); });
    return m_view.get();
}

// --- the manager ------------------------------------------------------------------------

Cy_ObjectInfoManager::Cy_ObjectInfoManager() = default;

Cy_ObjectInfoManager::~Cy_ObjectInfoManager()
{
    m_objects.Release();
}

void Cy_ObjectInfoManager::Close()
{
    m_objects.Release();
    m_owner = nullptr;
}

Cy_ObjectInfoRecord* Cy_ObjectInfoManager::FindObject(const char* id) const
{
    if (!id || !*id || !m_objects.Get())
        return nullptr;
    return static_cast<Cy_ObjectInfoRecord*>(m_objects->LookupObject(id));
}

Cy_ObjectInfoRecord* Cy_ObjectInfoManager::GetObjectAt(int index) const
{
    return m_objects.Get() ? static_cast<Cy_ObjectInfoRecord*>(m_objects->GetObjectAt(index)) : nullptr;
}

Cy_XString Cy_ObjectInfoManager::Message(uint32_t code, std::span<const Cy_FmtArg> args) const
{
    const Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_owner);
    return errors ? errors->GetErrorMsg(code, nullptr, kUnit, 0, args) : Cy_XString();
}

void Cy_ObjectInfoManager::FireText(Cy_XString text, const Cy_XString& url) const
{
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_owner);
    if (!errors)
        return;
    text += " (at ";
    text += url;
    text += ")";
    errors->FireSystemError(1, 1, text);
}

void Cy_ObjectInfoManager::Fail(const Cy_XString& url, uint32_t code, std::span<const Cy_FmtArg> args) const
{
    FireText(Message(code, args), url);
}

void Cy_ObjectInfoManager::FailMissingId(const char* tag, const Cy_XString& url) const
{
    const Cy_FmtArg tagArg[] = {tag};
    const Cy_FmtArg idArg[] = {"id"};
    Cy_XString text = Message(CY_ERR_TAG_NOT_LOADED, tagArg);
    text += ": ";
    text += Message(CY_ERR_ATTRIBUTE_MISSING, idArg);
    FireText(text, url);
}

int32_t Cy_ObjectInfoManager::LoadObjectInfo(const Cy_XString& text, const Cy_XString& url)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    if (!document)
        return 0;
    if (!document->LoadXML(text.GetString() ? text.GetString() : "", text.GetLength())) {
        Cy_XString parserMessage;
        (void)Cy_XmlDoc::GetLastErrorMsg(parserMessage);
        if (Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_owner)) {
            const Cy_FmtArg args[] = {url, parserMessage};
            errors->OnSystemError(0, int32_t(CY_ERR_DOCUMENT_PARSE), nullptr, kUnit, 0, args);
        }
        return 0;
    }
    const Cy_XmlNode root(document->GetRootNode());
    if (root.IsNull() || !IsNamed(root, "MetaInfo")) {
        const Cy_FmtArg args[] = {"MetaInfo"};
        Fail(url, CY_ERR_XML_NODE_NOT_FOUND, args);
        return 0;
    }
    int32_t registered = 0;
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsNamed(child, "Object"))
            registered += LoadObject(child, document.Get(), url);
        else if (IsNamed(child, "EnumInfo"))
            registered += LoadEnumInfo(child, document.Get(), url);
        else if (IsNamed(child, "UnitInfo"))
            registered += LoadUnitInfo(child, document.Get(), url);
    }
    return registered ? 1 : 0;
}

int32_t Cy_ObjectInfoManager::LoadObject(const Cy_XmlNode& element, Cy_XmlDoc* document, const Cy_XString& url)
{
    const Cy_XString id(AttrOf(element, "id"));
    if (id.IsEmpty()) {
        FailMissingId("Object", url);
        return 0;
    }
    Cy_XmlNode info;
    for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (IsNamed(child, "ObjectInfo")) {
            info = child;
            break;
        }
    if (info.IsNull()) {
        Cy_XString where("ObjectInfo (Object id=");
        where += id;
        where += ")";
        const Cy_FmtArg args[] = {where};
        Fail(url, CY_ERR_TAG_NOT_FOUND, args);
        return 0;
    }
    if (!*AttrOf(info, "group")) {
        const Cy_FmtArg args[] = {"group"};
        Fail(url, CY_ERR_ATTRIBUTE_MISSING, args);
        return 0;
    }
    const char* cssTypeName = AttrOf(info, "csstypename");
    if (!*cssTypeName || std::strchr(cssTypeName, '.')) {
        const Cy_FmtArg args[] = {"csstypename", cssTypeName};
        Fail(url, CY_ERR_INVALID_ATTRIBUTE, args);
        return 0;
    }
    const char* cssControlName = AttrOf(info, "csscontrolname");
    if (std::strchr(cssControlName, '.')) {
        const Cy_FmtArg args[] = {"csscontrolname", cssControlName};
        Fail(url, CY_ERR_INVALID_ATTRIBUTE, args);
        return 0;
    }

    if (Cy_ObjectInfoRecord* present = FindObject(id.GetString())) {
        present->Replace(element.GetNode(), document);
        return 1;
    }
    Cy_ObjectPtrT<Cy_ObjectInfoRecord> record = new Cy_ObjectInfoRecord(id, element.GetNode(), document);
    Cy_ObjectHashArrayObject* objects = m_objects.Create();
    if (!record || !objects)
        return 0;
    return objects->Add(id.GetString(), record.Get()) >= 0 ? 1 : 0;
}

int32_t Cy_ObjectInfoManager::LoadValueTable(const Cy_XmlNode& element, const char* kind, const char* entry,
                                             const Cy_XString& url, Cy_ValueTableHolder* holder,
                                             const std::function<void(const Cy_XmlNode&)>& addEntry,
                                             int32_t (Cy_ClassLookup::*store)(const char*, Cy_ValueTableHolder*))
{
    const Cy_XString id(AttrOf(element, "id"));
    if (id.IsEmpty()) {
        FailMissingId(kind, url);
        return 0;
    }
    if (!holder)
        return 0;
    // Values count every entry child, repeated names included.
    int entries = 0;
    for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (!IsNamed(child, entry))
            continue;
        addEntry(child);
        ++entries;
    }
    if (entries == 0) {
        Cy_XString where(entry);
        where += " (";
        where += kind;
        where += " id=";
        where += id;
        where += ")";
        const Cy_FmtArg args[] = {where};
        Fail(url, CY_ERR_TAG_NOT_FOUND, args);
        return 0;
    }
    if (Cy_ClassLookup* tables = Cy_ClassLookupOf(m_owner))
        (void)(tables->*store)(id.GetString(), holder);
    return 0;
}

int32_t Cy_ObjectInfoManager::LoadEnumInfo(const Cy_XmlNode& element, Cy_XmlDoc*, const Cy_XString& url)
{
    Cy_EnumInfo* table = new Cy_EnumInfo(0);
    Cy_ObjectPtrT<Cy_ValueTableHolder> holder = new Cy_ValueTableHolder(table);
    if (!holder)
        delete table;
    int position = 0;
    return LoadValueTable(
        element, "EnumInfo", "Enum", url, holder.Get(),
        [&](const Cy_XmlNode& child) { (void)table->Add(AttrOf(child, "name"), position++, 0); },
        &Cy_ClassLookup::SetEnumInfo);
}

int32_t Cy_ObjectInfoManager::LoadUnitInfo(const Cy_XmlNode& element, Cy_XmlDoc*, const Cy_XString& url)
{
    Cy_UnitInfo* table = new Cy_UnitInfo(0);
    Cy_ObjectPtrT<Cy_ValueTableHolder> holder = new Cy_ValueTableHolder(table);
    if (!holder)
        delete table;
    const auto number = [](const Cy_XmlNode& node, const char* name) {
        const Cy_XString text(AttrOf(node, name));
        return text.IsEmpty() ? 0.0 : text.ToDouble();
    };
    return LoadValueTable(
        element, "UnitInfo", "Unit", url, holder.Get(),
        [&](const Cy_XmlNode& child) {
            (void)table->Add(AttrOf(child, "symbol"), number(child, "minlimit"), number(child, "maxlimit"),
                             number(child, "transrate"), 0);
        },
        &Cy_ClassLookup::SetUnitInfo);
}
