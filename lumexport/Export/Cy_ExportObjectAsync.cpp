// Cy_ExportObjectAsync: its class object, construction and teardown, and
// the object operations: the variables scripts add to it, found after its
// own members and enumerated after its properties. The script rows are in
// Cy_ExportObjectRows.cpp, the export flow in Cy_ExportObjectFlow*.cpp.
//
// Lifecycle (initState):
//   0 torn down     OnDestroy ran; every export fails at PrepareExport
//   1 initialising  inside Initialise, from the constructor
//   2 ready         the driver exists (until a "noactive" export frees
//                   it; the next OpenOutput makes a new one)
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumexport/Vocabulary/Cy_ExcelExportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ExportObjectAsync, Cy_Object, 1, 0)

Cy_ExportObjectAsync::Cy_ExportObjectAsync()
    : m_successInfo(new Cy_ExcelExportEventInfo), m_errorInfo(new Cy_ExcelExportErrorEventInfo)
{
    if (m_successInfo)
        m_successInfo->SetClassObjectBase(Cy_ExcelExportEventInfo::GetClassObject());
    if (m_errorInfo)
        m_errorInfo->SetClassObjectBase(Cy_ExcelExportErrorEventInfo::GetClassObject());
    m_activeMode.Init(&g_Enum_ExportActiveMode, Cy_XString(__active));
    m_asyncMode.Init(&g_Enum_ExportAsyncMode, Cy_XString(__sync));
    m_saveMode.Init(&g_Enum_ExportSaveMode, Cy_XString(__nosave));
    m_openMode.Init(&g_Enum_ExportOpenMode, Cy_XString(__noopen));
    m_eventType.Init(&g_Enum_ExportEventType, Cy_XString(__itemrecord));
    m_uiType.Init(&g_Enum_ExportUIType, Cy_XString("none"));
    m_exportSize.Init(&g_Enum_ExportSize, Cy_XString("width"));
    m_eventTypeValue = m_eventType.GetCurValue();
    m_uiTypeValue = m_uiType.GetCurValue();
    m_exportSizeValue = m_exportSize.GetCurValue();
    (void)Initialise();
}

Cy_ExportObjectAsync::~Cy_ExportObjectAsync()
{
    if (m_initState == 2)
        TearDown();
}

Cy_ClassObjectBase* Cy_ExportObjectAsync::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_ExportObjectAsync::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int32_t Cy_ExportObjectAsync::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    (void)FindPlatformGlobal();
    return Cy_Object::OnCreate(parent, node, args, argc);
}

void Cy_ExportObjectAsync::TearDown()
{
    (void)ReleaseDriver();
    (void)CloseProgressWindow();
    m_initState = 0;
}

void Cy_ExportObjectAsync::OnDestroy()
{
    if (m_initState == 2)
        TearDown();
    m_successInfo.Release();
    m_errorInfo.Release();
    m_statusProgressBar.Release();
    m_gridItems.Release();
    m_datasetItems.Release();
    m_xmlItems.Release();
    // Handlers of onprogress stay until the object goes: a handler may be
    // what destroys it.
    m_onsuccessEvent.Release();
    m_onerrorEvent.Release();
    Cy_Object::OnDestroy();
}

// --- variables ----------------------------------------------------------------------

int Cy_ExportObjectAsync::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                          CY_OBJECT_RELATION relation) const
{
    const int own = Cy_Object::GetObjectByName(name, holder, info, relation);
    return m_variables.FindByName(own, name, holder);
}

int32_t Cy_ExportObjectAsync::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (m_variables.Get(name, out, flags) == 0)
        return 0;
    return Cy_Object::GetVariable(name, out, flags);
}

int32_t Cy_ExportObjectAsync::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (m_variables.Assign(name, value) == 0)
        return 0;
    return Cy_Object::SetVariable(name, value);
}

int32_t Cy_ExportObjectAsync::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return m_variables.Add(name, value, flags);
}

int32_t Cy_ExportObjectAsync::DelVariable(const Cy_XString& name)
{
    return m_variables.Delete(name);
}

int Cy_ExportObjectAsync::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    return m_variables.NextEnumerable(*this, index, name, visibleOnly);
}
