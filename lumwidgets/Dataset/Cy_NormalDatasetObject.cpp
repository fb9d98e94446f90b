// Cy_NormalDatasetObject: creation from a definition, loading from a URL,
// the progressive moving of rows a reader delivers, the hand-over of load
// events to the UI thread, binding components, and the member tables of
// the instances and of the class object.
//
// Progressive loading. A reader calls ProgressLoad with the batch of rows
// it read and has not moved yet; total is the batch's rows plus those
// already shown, first = firefirstcount, next = firenextcount:
//   1. both 0: nothing moves; the rows arrive with the end of the load;
//   2. total == first: the batch moves and onload fires (reason 1);
//   3. next > 0 and total - first >= next: the batch moves, and onload
//      fires when total - first is a multiple of next;
//   4. otherwise the rows wait in the batch.
// After each call, the first row found while there is no current row
// becomes current, announced by onrowposchanged and onvaluechanged.
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppScriptObjects.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <cstring>
#include <utility>
#include <vector>
#include <strings.h>

CY_IMPLEMENT_WIDGET_CLASS(Cy_NormalDatasetObject, Cy_NormalDataset, 0, 0)

namespace {

constexpr int32_t kHeadFailed = int32_t(0x8001001Cu);
constexpr int32_t kRowsFailed = int32_t(0x8001001Du);
constexpr int32_t kUrlFailed = int32_t(0x8001001Bu);
constexpr int32_t kReasonLoadContent = 3;
constexpr int32_t kReasonLoadProcess = 1;
constexpr char kSource[] = "Cy_NormalDatasetObject";

// Where a fresh-made lookup ends: the owner's application, or null.
Cy_PlatformGlobal* ApplicationOf(const Cy_Object* owner)
{
    return cy_local_file::FindPlatformGlobal(owner, nullptr);
}

bool ContainsFileScheme(const Cy_XString& url)
{
    const char* text = url.GetString();
    for (const char* at = text; at && *at; ++at)
        if (strncasecmp(at, "file:", 5) == 0)
            return true;
    return false;
}

}  // namespace

Cy_NormalDatasetObject::Cy_NormalDatasetObject() = default;

Cy_NormalDatasetObject::Cy_NormalDatasetObject(const Cy_XString& name)
{
    SetName(name);
}

Cy_NormalDatasetObject::~Cy_NormalDatasetObject()
{
    Clear();
}

// --- creation ------------------------------------------------------------------------

int32_t Cy_NormalDatasetObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    m_platformGlobal = ApplicationOf(parent);
    if (Cy_Dataset::OnCreate(parent, node, args, argc) != 0)
        return -1;
    return node ? LoadContents(*node) : 0;
}

int32_t Cy_NormalDatasetObject::OnCreated()
{
    m_creationState = 2;
    if (!m_platformGlobal.load())
        m_platformGlobal = ApplicationOf(GetParentObject());
    if (!m_url.IsEmpty() && m_preload) {
        Cy_PlatformGlobal* global = m_platformGlobal.load();
        Cy_AppState* state = Cy_AppStateOf(global);
        if (!state || !state->IsDesignMode())
            return LoadUrl(0, 0);
        // The form designer loads only local data.
        Cy_AppUrls* urls = Cy_AppUrlsOf(global);
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (urls && urls->TransUrlIntoFullUrl(urls->GetBaseUrl(), m_url, full, service) == 1 &&
            ContainsFileScheme(full))
            return LoadUrl(0, 0);
        return 0;
    }
    if (m_loadStatus) {
        if (GetRawColCount() + GetConstCount() > 0)
            EndLoad(kReasonLoadContent, 0, Cy_XString("SUCCESS"));
        else
            m_loadStatus = 0;
    }
    return 0;
}

void Cy_NormalDatasetObject::OnDestroy()
{
    Cy_NormalDataset::OnDestroy();
    // A script handler holds its module, which may hold this dataset: a
    // destroyed dataset lets its handlers go, and hears nothing more.
    for (Cy_ObjectPtrT<Cy_EventObject>& event : m_events)
        if (event) {
            while (event->GetHandlerCount() > 0)
                (void)event->RemoveHandlerByIndex(0);
            event = nullptr;
        }
    m_platformGlobal = nullptr;
}

int32_t Cy_NormalDatasetObject::LoadContents(Cy_XmlNode& node)
{
    if (!m_loadStatus) {
        ClearLayout(0);
        StartLoad();
    }
    for (_xmlNode* element = node.GetFirstChild(); element; element = Cy_XmlNode(element).GetNext()) {
        const Cy_XmlNode child(element);
        const char* name = child.GetName();
        if (!name)
            continue;
        if (std::strcmp(name, "ColumnInfo") == 0 && LoadDOMHead(&child) < 0) {
            OnSystemError(1, kHeadFailed, kSource, __LINE__, nullptr, nullptr);
            return -1;
        }
        if (std::strcmp(name, "Rows") == 0 && LoadDOMData(&child) < 0) {
            OnSystemError(1, kRowsFailed, kSource, __LINE__, nullptr, nullptr);
            return -1;
        }
    }
    return 0;
}

// --- loading from a URL ----------------------------------------------------------------

Cy_XString Cy_NormalDatasetObject::LoadFailureText(const Cy_XString& url) const
{
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(m_platformGlobal.load());
    if (!reporter)
        return Cy_XString();
    const Cy_FmtArg args[] = {Cy_FmtArg(url), Cy_FmtArg(int32_t(-1))};
    return reporter->GetErrorMsg(uint32_t(kUrlFailed), this, kSource, __LINE__, args);
}

void Cy_NormalDatasetObject::EndFailedLoad(const Cy_XString& url, bool withText)
{
    const Cy_XString text = withText ? LoadFailureText(url) : Cy_XString();
    m_loadStatus = 1;
    EndLoad(kReasonLoadContent, kUrlFailed, text);
}

int32_t Cy_NormalDatasetObject::LoadUrl(int32_t async, int32_t second)
{
    if (m_url.IsEmpty()) {
        EndFailedLoad(Cy_XString("EMPTY"), true);
        return 0;
    }
    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(GetParentObject());
    Cy_PlatformGlobal* own = m_platformGlobal.load();
    const bool ownGlobal = own != nullptr;
    Cy_PlatformGlobal* global = ownGlobal ? own : (form ? form->GetPlatformGlobal() : nullptr);
    Cy_AppScriptObjects* loads = Cy_AppScriptObjectsOf(global);
    if (!loads)
        return -1;
    // The load may end this dataset's last other holder (a form closing in
    // a handler): it lives until the call is over. A dataset nobody holds
    // yet (still being created) is not counted, or the hold would end it.
    Cy_ObjectPtrT<Cy_NormalDatasetObject> hold(GetRefCount() > 0 ? this : nullptr);
    const int32_t made =
        loads->LoadDatasetUrl(form, this, m_url, m_serverDatasetId, m_arguments, nullptr, async, second);
    // The load road answers 1 for a load it started in the background.
    if (made < 0)
        EndFailedLoad(m_url, ownGlobal);
    return 0;
}

int32_t Cy_NormalDatasetObject::method_load(const Cy_Variant* args, int argc, Cy_Variant&)
{
    const int32_t async = argc >= 1 ? (args[0].Deref().ToBoolean() ? 1 : 0) : 1;
    const int32_t second = argc >= 2 ? (args[1].Deref().ToBoolean() ? 1 : 0) : 0;
    return LoadUrl(async, second);
}

// --- progressive loading -----------------------------------------------------------------

void Cy_NormalDatasetObject::MoveBatch(Cy_NormalDataset* batch)
{
    if (!batch)
        return;
    const int count = AppendRaw(batch);
    m_rowPosition = count - 1;
    batch->ClearData(0);
}

void Cy_NormalDatasetObject::FireLoadProgress()
{
    Cy_EventObject* event = m_events[CY_DSEVENT_ONLOAD].Get();
    if (!event || event->GetHandlerCount() <= 0)
        return;
    Cy_ObjectPtrT<Cy_DSLoadEventInfo> info(new Cy_DSLoadEventInfo());
    if (!info)
        return;
    info->reason = kReasonLoadProcess;
    info->errorcode = 0;
    SendDatasetMessage(event, info.Get(), 0);
}

void Cy_NormalDatasetObject::SettleFirstRow()
{
    if (m_rowPosition >= 0 || GetRowCount() <= 0)
        return;
    m_rowPosition = 0;
    if (Cy_EventObject* event = m_events[CY_DSEVENT_ONROWPOSCHANGED].Get(); event && event->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
        if (info) {
            info->oldrow = -1;
            info->newrow = 0;
            SendDatasetMessage(event, info.Get(), 0);
        }
    }
    if (Cy_EventObject* event = m_events[CY_DSEVENT_ONVALUECHANGED].Get(); event && event->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(
            new Cy_DSColChangeEventInfo(0, -1, -1, Cy_XString(), Cy_Variant(), Cy_Variant()));
        if (info)
            SendDatasetMessage(event, info.Get(), 0);
    }
}

void Cy_NormalDatasetObject::ProgressLoad(Cy_Dataset* source)
{
    if (m_loadStatus) {
        auto* batch = dynamic_cast<Cy_NormalDataset*>(source);
        const int64_t total = batch ? int64_t(batch->GetRawCount()) + GetRowCount() : 0;
        const int32_t first = m_fireFirstCount.load();
        const int32_t next = m_fireNextCount.load();
        if (first != 0 || next != 0) {
            if (total == first) {
                MoveBatch(batch);
                FireLoadProgress();
            } else if (next > 0 && total - first >= next) {
                MoveBatch(batch);
                if ((total - first) % next == 0)
                    FireLoadProgress();
            }
        }
    }
    SettleFirstRow();
}

// --- events to the UI thread --------------------------------------------------------------

int32_t Cy_NormalDatasetObject::SendCallbackMessage(int count, Cy_Variant* values)
{
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(m_platformGlobal.load());
    if (Cy_Window* window = windows ? windows->GetEngineWindow() : nullptr) {
        (void)window->SendWindowMessage(kCallbackMessage, count, values, nullptr);
        return -1;
    }
    // Without an application there is no other thread a load could run
    // on: the event is delivered where it arose, so a script's own dataset
    // still hears its loads.
    if (count == 4 && values) {
        auto* event = dynamic_cast<Cy_EventObject*>(values[1].ToObject());
        auto* info = dynamic_cast<Cy_EventInfo*>(values[2].ToObject());
        (void)OnCallBack(event, info, values[3].ToBoolean() ? 1 : 0);
    }
    return -1;
}

void Cy_NormalDatasetObject::OnSystemError(int flag, int32_t code, const char* source, int line, const char* arg1,
                                           const char* arg2) const
{
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(m_platformGlobal.load());
    if (!reporter)
        return;
    Cy_FmtArg args[] = {Cy_FmtArg(arg1), Cy_FmtArg(arg2)};
    const size_t count = arg2 ? 2 : arg1 ? 1 : 0;
    reporter->OnSystemError(flag, code, this, source, line, std::span<const Cy_FmtArg>(args, count));
}

// --- appending ---------------------------------------------------------------------------

int Cy_NormalDatasetObject::Append(const Cy_NormalDataset* source, int32_t byName, int32_t)
{
    if (!source)
        return 0;
    const int sourceRows = source->GetRawCount();
    if (sourceRows <= 0)
        return GetRowCount();
    if (GetRawColCount() == 0)
        for (int col = 0; col < source->GetRawColCount(); ++col)
            if (const Cy_ColInfo* info = source->GetRawColInfo(col))
                (void)AddRawColumn(info->GetId(), info);
    // Each column of this dataset and where the source holds it.
    std::vector<std::pair<int, int>> matched;
    bool inPlace = true;
    for (int col = 0; col < GetRawColCount(); ++col) {
        const Cy_ColInfo* info = GetRawColInfo(col);
        const int at = info ? source->GetRawColFind(info->GetId().GetString()) : -1;
        inPlace = inPlace && at == col;
        if (at >= 0)
            matched.emplace_back(col, at);
    }
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return GetRowCount();
    if (!byName || inPlace) {
        for (int raw = 0; raw < sourceRows; ++raw)
            if (Cy_RecordObject* record = source->GetRawRecordObject(raw))
                (void)store->AddRecord(record);
    } else if (!matched.empty()) {
        Cy_Variant value;
        for (int raw = 0; raw < sourceRows; ++raw) {
            const int row = store->AppendRow(GetRawColCount(), CY_ROWTYPE_NORMAL);
            if (row < 0)
                break;
            for (const auto& [col, at] : matched)
                if (source->GetRawColumn(raw, at, -1, value))
                    (void)store->SetColumnValue(row, col, value);
        }
    }
    DropIndex();
    return GetRowCount();
}

// --- binding ---------------------------------------------------------------------------

namespace {

struct BindSlot {
    int slot;
    CY_EVENT_HANDLER handler;
};

const BindSlot* BindSlots()
{
    static const BindSlot slots[] = {
        {CY_DSEVENT_ONLOAD, CyEventHandler(&Cy_Component::OnLoad)},
        {CY_DSEVENT_CANCOLUMNCHANGE, CyEventHandler(&Cy_Component::CanColumnChange)},
        {CY_DSEVENT_ONCOLUMNCHANGED, CyEventHandler(&Cy_Component::OnColumnChanged)},
        {CY_DSEVENT_CANROWPOSCHANGE, CyEventHandler(&Cy_Component::CanRowPosChange)},
        {CY_DSEVENT_ONROWPOSCHANGED, CyEventHandler(&Cy_Component::OnRowPosChanged)},
        {CY_DSEVENT_ONROWSETCHANGED, CyEventHandler(&Cy_Component::OnRowsetChanged)},
        {CY_DSEVENT_ONVALUECHANGED, CyEventHandler(&Cy_Component::OnValueChanged)},
    };
    return slots;
}
constexpr int kBindSlotCount = 7;

}  // namespace

int32_t Cy_NormalDatasetObject::AddBindComp(Cy_Component* component)
{
    if (!component)
        return -1;
    for (int i = 0; i < kBindSlotCount; ++i)
        if (Cy_EventObject* event = GetEventObject(BindSlots()[i].slot, 1))
            event->SetHandlerBeforeScript(component, BindSlots()[i].handler);
    return 0;
}

int32_t Cy_NormalDatasetObject::DelBindComp(Cy_Component* component)
{
    if (!component)
        return -1;
    for (int i = 0; i < kBindSlotCount; ++i)
        if (Cy_EventObject* event = GetEventObject(BindSlots()[i].slot, 0))
            event->RemoveHandler(component);
    return 0;
}

// --- script accessors -------------------------------------------------------------------

int32_t Cy_NormalDatasetObject::get_name(Cy_Variant& out) const
{
    out.Set(Cy_XString(GetName()));
    return 0;
}

int32_t Cy_NormalDatasetObject::set_name(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    const char* current = GetName();
    if (std::strcmp(text.GetString() ? text.GetString() : "", current ? current : "") != 0)
        SetName(text);
    return 0;
}

int32_t Cy_NormalDatasetObject::get_preload(Cy_Variant& out) const
{
    out.SetBoolean(m_preload);
    return 0;
}

int32_t Cy_NormalDatasetObject::set_preload(const Cy_Variant& value)
{
    m_preload = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_NormalDatasetObject::get_parent(Cy_Variant& out) const
{
    out.SetObject(GetParentObject(), 0);
    return 0;
}

int32_t Cy_NormalDatasetObject::get_firefirstcount(Cy_Variant& out) const
{
    out.Set(m_fireFirstCount.load());
    return 0;
}

int32_t Cy_NormalDatasetObject::set_firefirstcount(const Cy_Variant& value)
{
    m_fireFirstCount = value.Deref().ToInt32();
    return 0;
}

int32_t Cy_NormalDatasetObject::get_firenextcount(Cy_Variant& out) const
{
    out.Set(m_fireNextCount.load());
    return 0;
}

int32_t Cy_NormalDatasetObject::set_firenextcount(const Cy_Variant& value)
{
    m_fireNextCount = value.Deref().ToInt32();
    return 0;
}

// --- member tables -------------------------------------------------------------------------

namespace {

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO DatasetRow(const char* name, int32_t typeCode, const char* defaultText, const char* help,
                                       int32_t level, uint32_t flags)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, 0, flags, help, defaultText),
                       {.level = level, .typeCode = typeCode});
}

// A constant of the class object: read-only, its name as its description.
template <int32_t Value>
int32_t ReadNumber(const Cy_Object&, Cy_Variant& out)
{
    out.Set(Value);
    return 0;
}

template <int Mode>
int32_t ReadLoadMode(const Cy_Object&, Cy_Variant& out)
{
    out.Set(Cy_DatasetOptionStringInfo::GetLoadModeStr(Mode));
    return 0;
}

template <auto Reader>
constexpr _MAP_OBJPROP_INFO ConstantRow(const char* name, int32_t id, const char* help, int32_t typeCode,
                                        int32_t level)
{
    return CyDescribed(CyReadOnly(CyPropRow<&Cy_Object::GetThrough<Reader>>(name, id, 0, help, "")),
                       {.level = level, .typeCode = typeCode});
}

template <int32_t Value>
constexpr _MAP_OBJPROP_INFO NumberRow(const char* name, int32_t id, int32_t level = 1)
{
    return ConstantRow<&ReadNumber<Value>>(name, id, name, 0, level);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_NormalDatasetObject> {
    static const _MAP_OBJPROP_INFO properties[8];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

using Ds = Cy_NormalDatasetObject;

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Ds>::properties[8] = {
    DatasetRow<&Ds::get_name, &Ds::set_name>("name", 1, "", "Name Property", 1, 0x20),
    DatasetRow<CyReadMember<&Ds::m_url>, CyWriteMember<&Ds::m_url>>("url", 10, "", "URL Property", 1, 0),
    DatasetRow<&Ds::get_preload, &Ds::set_preload>("preload", 2, "false", "preLoad Property", 1, 0),
    DatasetRow<CyReadMember<&Ds::m_serverDatasetId>, CyWriteMember<&Ds::m_serverDatasetId>>(
        "serverdatasetid", 1, "", "ServerDatasetID Property", 1, 0),
    DatasetRow<CyReadMember<&Ds::m_arguments>, CyWriteMember<&Ds::m_arguments>>("arguments", 1, "", "ARGS Property",
                                                                                1, 0),
    DatasetRow<&Ds::get_firefirstcount, &Ds::set_firefirstcount>("firefirstcount", 0, "", "firefirstcount Property",
                                                                  1, 0),
    DatasetRow<&Ds::get_firenextcount, &Ds::set_firenextcount>("firenextcount", 0, "", "firenextcount  Property", 0,
                                                                0),
    CyReadOnly(DatasetRow<&Ds::get_parent>("parent", 100, "", "parent  Property", 1, 0x20)),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Ds>::methods[1] = {
    CyMethodRow<&Ds::method_load>("load", "load(bAsync)", 0, 0, 2, 0x0),
};

using Cy_NormalDatasetObjectMapBases = CyMapBases<Cy_NormalDataset, Cy_Dataset>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_NormalDatasetObject, Cy_NormalDatasetObjectMapBases,
                         Cy_ScriptTable<Cy_NormalDatasetObject>::properties,
                         Cy_ScriptTable<Cy_NormalDatasetObject>::methods)

using Cy_NormalDatasetObjectClass = Cy_NormalDatasetObject::Cy_NormalDatasetObjectClassObject;

template <>
struct Cy_ScriptTable<Cy_NormalDatasetObjectClass> {
    static const _MAP_OBJPROP_INFO properties[32];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_NormalDatasetObjectClass>::properties[32] = {
    NumberRow<0>("REASON_LOAD", 100),
    NumberRow<1>("REASON_LOADPROCESS", 101),
    NumberRow<2>("REASON_RESET", 102),
    NumberRow<3>("REASON_LOADCONTENT", 103),
    NumberRow<10>("REASON_ASSIGN", 110),
    NumberRow<11>("REASON_COPY", 111),
    NumberRow<12>("REASON_APPEND", 112),
    NumberRow<13>("REASON_MERGE", 113),
    NumberRow<20>("REASON_DELETE", 120),
    NumberRow<21>("REASON_DELETEMULTI", 121),
    NumberRow<22>("REASON_DELETEALL", 122),
    NumberRow<23>("REASON_CLEARDATA", 123),
    NumberRow<24>("REASON_CLEAR", 124),
    NumberRow<30>("REASON_SORTGROUP", 130),
    NumberRow<31>("REASON_FILTER", 131),
    NumberRow<32>("REASON_MOVE", 132),
    NumberRow<33>("REASON_EXCHANGE", 133),
    NumberRow<34>("REASON_CHANGELAYOUT", 134),
    NumberRow<40>("REASON_CHANGESTATUS", 140),
    NumberRow<41>("REASON_ENABLEEVENT", 141),
    NumberRow<70>("REASON_PIVOT", 170, 0),
    NumberRow<80>("REASON_TYPE", 180),
    NumberRow<90>("REASON_BINDSOURCE", 190),
    NumberRow<0>("ROWTYPE_EMPTY", 201),
    NumberRow<1>("ROWTYPE_NORMAL", 202),
    NumberRow<2>("ROWTYPE_INSERT", 203),
    NumberRow<4>("ROWTYPE_UPDATE", 204),
    NumberRow<8>("ROWTYPE_DELETE", 205),
    NumberRow<16>("ROWTYPE_GROUP", 206),
    NumberRow<17>("ROWTYPE_PIVOT", 207, 0),
    ConstantRow<&ReadLoadMode<0>>("LOADMODE_KEEP", 301, "keep", 1, 1),
    ConstantRow<&ReadLoadMode<1>>("LOADMODE_RESET", 302, "reset", 1, 1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_NormalDatasetObjectClass, Cy_Object,
                         Cy_ScriptTable<Cy_NormalDatasetObjectClass>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
