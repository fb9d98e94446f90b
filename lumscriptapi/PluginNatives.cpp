// The plug-in family: plug-in elements (wrapper nodes hosting a control
// in a window of their own) with the control's settings, its creation,
// methods and attributes; plug-in object handles standing for scriptable
// objects a control hands out; images loaded by URL or from Base64; and
// the element tooltip.
//
// The runtime installs nothing: the install native never downloads or
// runs code, and whether a control is installed or loaded is what the
// wrapper reports. A handle that names no plug-in element (or no plug-in
// object) does nothing and gives undefined.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "lumscriptapi/Entry/Cy_NativePost.h"

#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/embedding/Cy_PluginObjectWrapper.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumv8base/io/Cy_Buffer.h"

#include <mutex>
#include <vector>

namespace lumrt {

namespace {

Cy_SGWrapperNode* Plugin(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    return node && node->GetKind() == NODE_WRAPPER ? static_cast<Cy_SGWrapperNode*>(node) : nullptr;
}

template <void (Cy_WrapperObject::*Set)(const char16_t*)>
void TextSetting(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args)) {
        const Cy_XString text = CyArgText(args, 1);
        (node->Wrapper().*Set)(text.GetString());
    }
}

template <void (Cy_WrapperObject::*Set)(int)>
void FlagSetting(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args))
        (node->Wrapper().*Set)(CyArgFlag(args, 1) ? 1 : 0);
}

void SetResult(const Cy_NativeArgs& args, v8::Local<v8::Value> value)
{
    if (!value.IsEmpty())
        args.GetReturnValue().Set(value);
}

// The call's whole argument list, as the wrappers read it: the handle,
// the method's name, then the method's own arguments.
std::vector<v8::Local<v8::Value>> AllArguments(const Cy_NativeArgs& args)
{
    std::vector<v8::Local<v8::Value>> all;
    for (int i = 0; i < args.Length(); ++i)
        all.push_back(args[i]);
    return all;
}

PLUGINOBJECT* PluginObject(const Cy_NativeArgs& args)
{
    Cy_PluginObjectHandleManager* manager = Cy_PluginObjectHandleManager::GetManager();
    return manager ? manager->FromHandle(CyArgInt(args, 0)) : nullptr;
}

bool ThrowIfEmpty(const Cy_NativeArgs& args, const Cy_XString& text)
{
    if (!text.IsEmpty())
        return false;
    v8::Isolate* isolate = args.GetIsolate();
    isolate->ThrowException(v8::Exception::Error(v8::String::NewFromUtf8Literal(isolate, "Invalid argument")));
    return true;
}

}  // namespace

void CyNative_createPluginElementHandle(const Cy_NativeArgs& args)
{
    auto* node = new (std::nothrow) Cy_SGWrapperNode;
    if (!node)
        return;
    if (const int32_t handle = CyAdoptCreatedNode(args, node))
        CyResultInt(args, handle);
}

void CyNative_setPluginElementHandleClassId(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetClassId>(args);
}
void CyNative_setPluginElementHandleMIMEType(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetPluginMIMEType>(args);
}
void CyNative_setPluginElementHandleArchive(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetArchive>(args);
}
void CyNative_setPluginElementHandleCode(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetCode>(args);
}
void CyNative_setPluginElementHandleCodebase(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetCodebase>(args);
}
void CyNative_setPluginElementHandlePluginSrc(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetPluginSrc>(args);
}
void CyNative_setPluginElementHandlePluginPage(const Cy_NativeArgs& args)
{
    TextSetting<&Cy_WrapperObject::SetPluginPage>(args);
}
void CyNative_setPluginElementHandleAdjustAlpha(const Cy_NativeArgs& args)
{
    FlagSetting<&Cy_WrapperObject::SetAdjustAlpha>(args);
}
void CyNative_setPluginElementHandleWindowed(const Cy_NativeArgs& args)
{
    FlagSetting<&Cy_WrapperObject::SetWindowed>(args);
}
void CyNative_setPluginElementHandlePopupstyle(const Cy_NativeArgs& args)
{
    FlagSetting<&Cy_WrapperObject::SetPopupstyle>(args);
}

void CyNative_createdPluginElementHandle(const Cy_NativeArgs& args)
{
    Cy_SGWrapperNode* node = Plugin(args);
    if (!node)
        return;
    Cy_WrapperObject& wrapper = node->Wrapper();
    Cy_Window* window = node->GetWindow();
    {
        // The pre-render thread posts the component's codes to this window
        // as it paints the node, under the node's lock.
        std::lock_guard<std::recursive_mutex> hold(node->Lock());
        wrapper.node = node;
        if (window)
            wrapper.parentWindow = window->hwnd;
    }
    wrapper.CreateWrapperComponent();
    if (window)
        window->AppendWrapperList(node);
    node->InitImageBuffer();
    CyPostNodeCommand<Cy_SGCMD_UpdateWrapperPosition>(node);
    CyPostNodeCommand<Cy_SGCMD_UpdateWrapperVisible>(node);
}

// Installing would fetch and run a control: nothing is installed.
void CyNative_callPluginElementHandleInstall(const Cy_NativeArgs& args)
{
    (void)args;
}

void CyNative_getPluginElementHandleIsInstalled(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args))
        CyResultFlag(args, node->Wrapper().IsInstalled() != 0);
}

void CyNative_isPluginElementHandleLoaded(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args))
        CyResultFlag(args, node->Wrapper().IsLoaded() != 0);
}

void CyNative_getPluginElementHandleObject(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args))
        SetResult(args, node->Wrapper().GetWrapperComponentHandle());
}

void CyNative_callPluginElementHandleMethod(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args)) {
        std::vector<v8::Local<v8::Value>> all = AllArguments(args);
        SetResult(args, node->Wrapper().CallMethod(int(all.size()), all.data()));
    }
}

void CyNative_getPluginElementHandleAttribute(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args)) {
        const Cy_XString name = CyArgText(args, 1);
        SetResult(args, node->Wrapper().GetAttribute(name.GetString()));
    }
}

void CyNative_setPluginElementHandleAttribute(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args)) {
        const Cy_XString name = CyArgText(args, 1);
        node->Wrapper().SetAttribute(name.GetString(), args[2]);
    }
}

void CyNative_updatePluginElementHandlePosition(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args))
        CyPostNodeCommand<Cy_SGCMD_UpdateWrapperPosition>(node);
}

void CyNative_restorePluginElementHandleWindowFocus(const Cy_NativeArgs& args)
{
    if (Cy_SGWrapperNode* node = Plugin(args))
        node->SetRestoreWindowFocus(1);
}

void CyNative_getPluginObjectHandleAttribute(const Cy_NativeArgs& args)
{
    if (PLUGINOBJECT* object = PluginObject(args)) {
        const Cy_XString name = CyArgText(args, 1);
        SetResult(args, Cy_PluginObjectWrapper::GetAttribute(object, name.GetString()));
    }
}

void CyNative_setPluginObjectHandleAttribute(const Cy_NativeArgs& args)
{
    if (PLUGINOBJECT* object = PluginObject(args)) {
        const Cy_XString name = CyArgText(args, 1);
        Cy_PluginObjectWrapper::SetAttribute(object, name.GetString(), args[2]);
    }
}

void CyNative_callPluginObjectHandleMethod(const Cy_NativeArgs& args)
{
    if (PLUGINOBJECT* object = PluginObject(args)) {
        std::vector<v8::Local<v8::Value>> all = AllArguments(args);
        SetResult(args, Cy_PluginObjectWrapper::CallMethod(object, int(all.size()), all.data()));
    }
}

void CyNative_callPluginObjectHandleScriptMethod(const Cy_NativeArgs& args)
{
    if (PLUGINOBJECT* object = PluginObject(args)) {
        std::vector<v8::Local<v8::Value>> all = AllArguments(args);
        SetResult(args, Cy_PluginObjectWrapper::CallScriptMethod(object, int(all.size()), all.data()));
    }
}

void CyNative_destroyPluginObjectHandle(const Cy_NativeArgs& args)
{
    if (PLUGINOBJECT* object = PluginObject(args)) {
        Cy_PluginObjectWrapper::Destroy(object);
        Cy_PluginObjectHandleManager::GetManager()->RemoveHandle(CyArgInt(args, 0));
    }
}

void CyNative_loadImageURL(const Cy_NativeArgs& args)
{
    const Cy_XString url = CyArgText(args, 0);
    if (ThrowIfEmpty(args, url))
        return;
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    v8::Local<v8::Object> target = CyArgObject(args, 1);
    if (target.IsEmpty())
        target = args.GetIsolate()->GetCurrentContext()->Global();
    v8::Local<v8::Function> callback;
    if (args.Length() > 2 && args[2]->IsFunction())
        callback = args[2].As<v8::Function>();
    void* load = global->LoadImageData(url, 4, 1, Cy_XString(), target, callback);
    CyResultUint(args, uint32_t(reinterpret_cast<uintptr_t>(load)));
}

void CyNative_loadImageBase64(const Cy_NativeArgs& args)
{
    const Cy_XString text = CyArgText(args, 0);
    if (ThrowIfEmpty(args, text))
        return;
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    Cy_Buffer bytes;
    Cy_ImageObject* image = bytes.DecodeBase64(text.GetString(), text.GetLength()) == 0 && !bytes.IsEmpty()
                                ? global->GetImageObject(bytes)
                                : nullptr;
    uint32_t reference = 0;
    if (image) {
        reference = uint32_t(reinterpret_cast<uintptr_t>(image->GetImage()));
        image->Release();
    }
    CyResultUint(args, reference);
}

void CyNative_showElementHandleTooltip(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0));
    if (node)
        CyResultFlag(args, node->GetWindow()->ShowTooltipWnd(node, CyArgInt(args, 1), CyArgInt(args, 2)) != 0);
}

void CyNative_hideElementHandleTooltip(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = CyFindWindow(CyArgInt(args, 0)))
        window->HideTooltipWnd(window->hwnd);
}

}  // namespace lumrt
