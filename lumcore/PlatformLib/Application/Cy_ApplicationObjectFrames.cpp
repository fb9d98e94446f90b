// The application's script methods that open forms in frames of their own
// (dialog, dialogAsync, open), load the application's style sheets
// (loadStyle) and ask for the user's attention (flashWindow).
//
// The pop-up methods only assemble a child frame: the "ChildFrame" class
// of the component library loads the form, shows the window, lists itself
// among the open frames and hands back the return value through its own
// script methods "init", "showModal", "showModalAsync" and "showModeless".
// The application keeps no reference to the frame; it lives through its
// parent and the open-frame list.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <strings.h>

#include <string>
#include <string_view>

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kInvalidValue = static_cast<int32_t>(0x05000003u);

// The least argument counts of the three pop-up methods.
constexpr int kDialogLeast = 5;
constexpr int kDialogAsyncLeast = 9;
constexpr int kOpenLeast = 5;

// Argument positions shared by the three.
enum PopupArgument {
    kName,
    kFormUrl,
    kParent,
    kArguments,
    kOpenStyle,
    kLeft,
    kTop,
    kRight,
    kBottom,
    kOpener,
    kCallback,
};

std::string Text(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

// The open style "key=value key=value": every blank-separated item with
// "=" sets the frame's property key (both sides trimmed) to the value as
// text; items without "=" or without a key are skipped.
void ApplyOpenStyle(Cy_Object& frame, const std::string& style)
{
    size_t at = 0;
    while (at < style.size()) {
        const size_t begin = style.find_first_not_of(" \t\r\n", at);
        if (begin == std::string::npos)
            break;
        size_t end = style.find_first_of(" \t\r\n", begin);
        if (end == std::string::npos)
            end = style.size();
        at = end;
        const std::string item = style.substr(begin, end - begin);
        const size_t equals = item.find('=');
        if (equals == std::string::npos)
            continue;
        Cy_XString key(item.substr(0, equals).c_str());
        Cy_XString value(item.substr(equals + 1).c_str());
        key.Trim();
        value.Trim();
        if (!key.IsEmpty())
            (void)frame.SetProperty(key, Cy_Variant(value));
    }
}

}  // namespace

int32_t Cy_ApplicationObject::OpenPopupFrame(const char* frameMethod, int least, const Cy_Variant* args, int argc,
                                             Cy_Variant& result)
{
    if (argc < least || !args)
        return kArgumentCount;
    if (!m_global)
        return -1;
    Cy_ObjectPtr made(m_global->CreateClassInstance("ChildFrame"));
    if (!made || !made->IsInstanceOf("FrameBase"))
        return -1;
    auto* frame = static_cast<Cy_FrameBase*>(made.Get());

    Cy_Object* parent = args[kParent].Deref().ToObject();
    frame->SetRunBaseObject(GetRunBaseObject());
    frame->SetParentObject(parent);
    frame->SetPlatformGlobal(m_global);

    // A position that was not given counts as 0.
    auto position = [&](int index) { return index < argc ? args[index].Deref().ToInt32() : int32_t(0); };
    const Cy_Variant init[] = {
        Cy_Variant(args[kName].Deref().ToString()), Cy_Variant(position(kLeft)),  Cy_Variant(position(kTop)),
        Cy_Variant(position(kRight)),               Cy_Variant(position(kBottom)), Cy_Variant(args[kFormUrl].Deref().ToString()),
    };
    Cy_Variant initResult;
    const int32_t initialised = frame->CallMethod(Cy_XString("init"), init, 6, initResult);
    if (initialised < 0)
        return initialised;

    ApplyOpenStyle(*frame, Text(args[kOpenStyle]));

    const bool withCallback = least == kDialogAsyncLeast;
    Cy_Variant call[4];
    call[0].SetObject(parent, 0);
    call[1].SetValue(args[kArguments].Deref());
    if (argc > kOpener)
        call[2].SetObject(args[kOpener].Deref().ToObject(), 0);
    else
        call[2].SetNULL();
    if (withCallback && argc > kCallback)
        call[3].SetValue(args[kCallback].Deref());
    const Cy_XString method(frameMethod);
    const int32_t answer = frame->CallMethod(method, call, withCallback ? 4 : 3, result);
    made.Release();
    return answer;
}

int32_t Cy_ApplicationObject::method_dialog(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OpenPopupFrame("showModal", kDialogLeast, args, argc, result);
}

int32_t Cy_ApplicationObject::method_dialogAsync(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OpenPopupFrame("showModalAsync", kDialogAsyncLeast, args, argc, result);
}

int32_t Cy_ApplicationObject::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OpenPopupFrame("showModeless", kOpenLeast, args, argc, result);
}

int32_t Cy_ApplicationObject::method_loadStyle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || argc > 2 || !args)
        return kArgumentCount;
    const Cy_XString url = args[0].Deref().ToString();
    if (m_global && !url.IsEmpty()) {
        if (argc == 1 || args[1].Deref().ToBoolean()) {
            if (m_styleList)
                m_styleList->ClearStyle();
            m_styleUrls.clear();
        }
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (m_global->TransUrlIntoFullUrl(m_global->GetDefinitionUrl(), url, full, service) > 0 &&
            m_global->AdmitDefinition(full, this, __LINE__)) {
            m_styleUrls.push_back(full);
            (void)BuildStyle(full, nullptr, service, m_styleList.Get(), 0);
        }
    }
    RestyleOpenForms();
    if (Cy_FrameBase* frame = GetMainFrame()) {
        const Cy_ObjectPtr keep(frame);
        (void)frame->RecalcLayout(4);
        if (Cy_Canvas* canvas = frame->canvas.Get())
            (void)canvas->RedrawCanvas(1);
    }
    return 0;
}

int32_t Cy_ApplicationObject::method_flashWindow(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || !args)
        return kArgumentCount;
    const int32_t count = argc >= 2 ? args[1].Deref().ToInt32() : -1;
    const int32_t interval = argc >= 3 ? args[2].Deref().ToInt32() : -1;
    const std::string type = Text(args[0]);
    int mode = -1;
    static constexpr const char* kModes[] = {"count", "timer", "timernofg", "stop"};
    for (int i = 0; i < 4; ++i)
        if (strcasecmp(type.c_str(), kModes[i]) == 0)
            mode = i;
    if (mode < 0)
        return kInvalidValue;
    if (mode == 0 && argc < 2)
        return kArgumentCount;

    auto flash = [&](Cy_FrameBase* frame) {
        Cy_Window* window = frame ? frame->GetWindow() : nullptr;
        HWND hwnd = window ? window->GetWindowHandle() : nullptr;
        if (!hwnd)
            return int32_t(-1);
        (void)Cy_SystemUtil::FlashWindow(hwnd, mode, count, interval);
        return int32_t(0);
    };
    if (Cy_FrameBase* main = GetMainFrame())
        return flash(main);
    // Without a main frame only a widget of the application can ask.
    Cy_FrameBase* active = FindActiveFrame();
    const int widgets = m_widgets.Get() ? m_widgets->GetCount() : 0;
    for (int i = 0; active && i < widgets; ++i)
        if (m_widgets.GetAt(i) == active)
            return flash(active);
    return -1;
}
