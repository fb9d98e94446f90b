// The application's exit sequence, its trace method and the events other
// windows and a second start of the application bring in: copied data and
// the duplicate start.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationEventInfo.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CopyDataEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kNoPlatformGlobal = static_cast<int32_t>(0x80010030u);
// What a started exit answers: the script that asked stops.
constexpr int32_t kExitStarted = 16;
constexpr int32_t kDefaultTraceLevel = 4;

}  // namespace

int32_t Cy_ApplicationObject::ExitApplication(Cy_Object* requester)
{
    Cy_PlatformWnd* window = m_global ? m_global->GetPlatformWnd() : nullptr;
    if (!window)
        return kNoPlatformGlobal;
    if (CanFireEvent(kOnBeforeExit)) {
        Cy_ObjectPtrT<Cy_ExitEventInfo> info = new Cy_ExitEventInfo();
        if (Cy_EventObject* event = GetEventObject(kOnBeforeExit, 0); event && info &&
                                                                    event->FireEvent(this, info.Get(), 1) == 0)
            return 0;
    }
    if (!requester)
        requester = this;
    // Frames may close others while they are asked: hold what is asked.
    if (Cy_ObjectPtrT<Cy_FrameBase> main(GetMainFrame()); main && main->CanClose(requester) == 0)
        return 0;
    std::vector<Cy_ObjectPtr> widgets;
    for (int i = 0; m_widgets.Get() && i < m_widgets->GetCount(); ++i)
        widgets.emplace_back(m_widgets.GetAt(i));
    for (const Cy_ObjectPtr& widget : widgets) {
        if (auto* frame = dynamic_cast<Cy_FrameBase*>(widget.Get()); frame && frame->CanClose(requester) == 0)
            return 0;
    }
    if (m_tooltip) {
        m_tooltip->Destroy();
        m_tooltip->SetParentObject(nullptr);
        m_tooltip.Release();
    }
    m_global->GetCacheManager().CloseCacheDatabase();
    m_exiting = 1;
    window->ClearWindowQueueMessageEx(this);
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
    if (args) {
        args[0].SetObject(this, 0);
        const UINT code = m_global->GetModalWindow() ? CY_PWM_EXITDIALOG : CY_PWM_EXITAPP;
        if (window->PostWindowMessage(code, 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
            Cy_Canvas::ClearPostMessageArgs(1, args);
    }
    return kExitStarted;
}

int32_t Cy_ApplicationObject::method_exit(const Cy_Variant*, int, Cy_Variant&)
{
    return ExitApplication(this);
}

int32_t Cy_ApplicationObject::method_trace(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return kArgumentCount;
    if (!m_global)
        return kNoPlatformGlobal;
    int level = kDefaultTraceLevel;
    Cy_XString text = args[0].ToString();
    if (argc == 2) {
        level = g_Enum_LogLevel.ConvToValue(text.GetString(), kDefaultTraceLevel);
        text = args[1].ToString();
    }
    m_global->FireSystemTrace(0, level, text);
    if (CanFireEvent(kOnAddLog)) {
        Cy_ObjectPtrT<Cy_ErrorEventInfo> info = new Cy_ErrorEventInfo();
        if (info) {
            info->SetErrorMsg(text);
            if (Cy_EventObject* event = GetEventObject(kOnAddLog, 0))
                (void)event->FireEvent(this, info.Get(), 0);
        }
    }
    return 0;
}

void Cy_ApplicationObject::FireExitEvent()
{
    if (!CanFireEvent(kOnExit))
        return;
    Cy_ObjectPtrT<Cy_ExitEventInfo> info = new Cy_ExitEventInfo();
    if (Cy_EventObject* event = GetEventObject(kOnExit, 0); event && info)
        (void)event->FireEvent(this, info.Get(), 0);
}

void Cy_ApplicationObject::OnCopyData(Cy_Object* sender, const std::u16string& data, int32_t length)
{
    // Copied data reaches the platform window only through a frame of this
    // application: the window layer carries no messages between processes,
    // so whatever comes some other way is not ours to take.
    auto* frame = CyObjectAs<Cy_FrameBase>(sender);
    if (!frame || !m_global || frame->GetPlatformGlobal() != m_global)
        return;
    if (!CanFireEvent(kOnCopyData))
        return;
    Cy_ObjectPtrT<Cy_CopyDataEventInfo> info = new Cy_CopyDataEventInfo();
    if (!info)
        return;
    info->SetLength(length);
    info->SetData(Cy_XString(data.data(), int(data.size())));
    if (Cy_EventObject* event = GetEventObject(kOnCopyData, 0))
        (void)event->FireEvent(this, info.Get(), 0);
}

void Cy_ApplicationObject::FireDuplicateExecutionEvent()
{
    if (!m_global || !CanFireEvent(kOnDuplicateExcution))
        return;
    Cy_ObjectPtrT<Cy_DuplicateExcutionEventInfo> info = new Cy_DuplicateExcutionEventInfo();
    if (!info)
        return;
    // The second start leaves its values in a file of the cache folder; one
    // that another user could have written is not read.
    (void)m_global->GetGlobalVariableFromFileIndirect(m_global->GetGlobalValueFileName(), info->GetArguments());
    if (Cy_EventObject* event = GetEventObject(kOnDuplicateExcution, 0))
        (void)event->FireEvent(this, info.Get(), 0);
}
