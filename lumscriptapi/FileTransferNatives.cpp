// The upload and download natives: named upload items with the files the
// user picked for each (the dialog runs at once on the script thread), the
// upload body of their paths, and the download's save question, after
// which the application's loader moves the bytes.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/device/file/Cy_FileTransfer.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <algorithm>

namespace lumrt {
namespace {

// Handed to the loader with each submitted upload; downloads do not use it, as they start through
// the download object's own method.
constexpr int kUploadRequest = 0x306;

HWND OwnerOf(const Cy_NativeArgs& args, int index)
{
    if (args[index]->IsUndefined())
        return nullptr;
    Cy_Window* window = CyFindWindow(CyArgInt(args, index));
    return window ? window->hwnd : nullptr;
}

// Gives null for a wrapper that was already disposed of or that holds something else. The upload's
// place in the argument list differs between natives, hence the index.
Cy_FileUpload* Upload(const Cy_NativeArgs& args, int index)
{
    return dynamic_cast<Cy_FileUpload*>(CyArgWrapper(args, index));
}

// The first item with the name wins. Appending does not check for duplicates, so a second item of
// the same name stays out of reach here until the first one is removed.
Cy_FileUploadItem* FindItem(Cy_FileUpload& upload, const Cy_XString& name)
{
    for (auto& item : upload.m_items)
        if (item->m_name == name)
            return item.Get();
    return nullptr;
}

// Keeps the low 32 bits of the pointer: 0x7F1234567890 becomes 0x34567890. The number is a label
// for the script and cannot be turned back into the pointer.
uint32_t RequestId(void* request)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(request));
}

// Lets the wrapper in the first argument go with the object it holds: the
// wrapper's reference is released and the wrapper no longer names the
// object, so a later call with it finds nothing and does nothing.
void Dispose(const Cy_NativeArgs& args, Cy_Object* object)
{
    // The test also guards the cast below: a non-null object was found through argument 0, which
    // is therefore an object. Destroying the same wrapper twice ends here the second time.
    if (!object)
        return;
    v8::Global<v8::Object> wrapper(args.GetIsolate(), args[0].As<v8::Object>());
    (void)Cy_ScriptUtil::WeakCallback(wrapper, object);
}

// Answers null both for an object that was never made and for one that could not be wrapped, so
// the create natives need no error path of their own.
template <class Object>
void Return(const Cy_NativeArgs& args, Cy_ObjectPtrT<Object>& object)
{
    v8::Local<v8::Object> wrapper = object ? Cy_ScriptUtil::MakeWrapObject(object.Get()) : v8::Local<v8::Object>();
    if (wrapper.IsEmpty())
        CyResultNull(args);
    else
        args.GetReturnValue().Set(wrapper);
}

}  // namespace

void CyNative_createFileUploadHandle(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_ObjectPtrT<Cy_FileUpload> upload(global ? new Cy_FileUpload(CyArgText(args, 0)) : nullptr);
    if (upload) {
        upload->SetAccessHost(CyDeviceAccessHost(global));
        // The functions are stored crosswise, argument 3 in the first slot and argument 2 in the
        // second. Submitting later reads them back as the receiver and the callback of the
        // request, so the order matters.
        upload->SetScriptReferences(CyMakeScriptFunction(args[3]), CyMakeScriptFunction(args[2]), nullptr);
        upload->m_owner = OwnerOf(args, 4);
    }
    Return(args, upload);
}

void CyNative_destroyFileUploadHandle(const Cy_NativeArgs& args)
{
    Dispose(args, Upload(args, 0));
}

void CyNative_appendFileUploadItem(const Cy_NativeArgs& args)
{
    // The upload is the last argument here, while the item's name is argument 1. The name is not
    // compared with existing items, and the script gets no result.
    if (Cy_FileUpload* upload = Upload(args, 4))
        if (Cy_ObjectPtrT<Cy_FileUploadItem> item{new Cy_FileUploadItem(CyArgText(args, 1))})
            upload->m_items.push_back(item);
}

void CyNative_removeFileUploadItem(const Cy_NativeArgs& args)
{
    Cy_FileUpload* upload = Upload(args, 2);
    if (!upload)
        return;
    const Cy_XString name = CyArgText(args, 1);
    auto at = std::find_if(upload->m_items.begin(), upload->m_items.end(),
                           [&](const Cy_ObjectPtrT<Cy_FileUploadItem>& item) { return item->m_name == name; });
    if (at == upload->m_items.end())
        return;
    // A single file is removed only with exactly four arguments and an index of zero or more. With
    // three arguments, a null index or -1, the whole item goes.
    const bool oneFile = args.Length() == 4 && !args[3]->IsNullOrUndefined() && CyArgInt(args, 3) >= 0;
    if (!oneFile) {
        upload->m_items.erase(at);
        return;
    }
    auto& files = (*at)->m_files;
    const size_t index = static_cast<size_t>(CyArgInt(args, 3));
    // An index past the end changes nothing: with two files, 0 and 1 remove one and 2 is ignored.
    // The item stays in the list even when its last file is gone.
    if (index < files.size())
        files.erase(files.begin() + static_cast<long>(index));
}

void CyNative_findclickFileUploadHandle(const Cy_NativeArgs& args)
{
    Cy_FileUpload* upload = Upload(args, 2);
    Cy_FileUploadItem* item = upload ? FindItem(*upload, CyArgText(args, 1)) : nullptr;
    // The dialog runs inside this condition, and only once an item was found. Any code other than
    // 0 from it gives null, and the paths are read only after it has returned 0.
    if (!item || upload->FindClick(*item, CyArgFlag(args, 3) ? 1 : 0) != 0) {
        CyResultNull(args);
        return;
    }
    Cy_XString paths;
    // The paths are joined with commas between them and none at the end: a.txt and b.txt in /tmp
    // give "/tmp/a.txt,/tmp/b.txt".
    for (size_t i = 0; i < item->m_files.size(); ++i) {
        Cy_XString path;
        item->m_files[i]->GetFullPath(path);
        if (i)
            paths.ConcatInPlace(u",");
        paths.ConcatInPlace(path);
    }
    CyResultText(args, paths);
}

void CyNative_submitFileUploadHandle(const Cy_NativeArgs& args)
{
    Cy_FileUpload* upload = Upload(args, 2);
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!upload || !global) {
        CyResultNull(args);
        return;
    }
    // The body is a flat list of the paths of all items, each closed by a semicolon, such as
    // "/tmp/a.txt;/tmp/b.txt;". Item names are not part of it, and a file without a path is left
    // out.
    Cy_Buffer body;
    for (const auto& item : upload->m_items) {
        for (const auto& file : item->m_files) {
            Cy_XString path;
            file->GetFullPath(path);
            if (!path.IsEmpty())
                body.AppendText(path + u";", 65001);
        }
    }
    Cy_Buffer extra;
    const bool command = args.Length() >= 4 && !args[3]->IsNullOrUndefined();
    if (command) {
        // The marker goes after the paths and the command's own text into the separate buffer. It
        // also makes the body non-empty, so a command is sent even when no file was picked, while
        // a submit with neither stops at the test below.
        body.AppendText(Cy_XString(u"**ds_command**;"), 65001);
        extra.AppendText(CyArgText(args, 3), 65001);
    }
    if (body.IsEmpty()) {
        CyResultNull(args);
        return;
    }
    v8::Local<v8::Value> receiverValue = CyScriptFunctionValue(upload->m_scriptObject);
    v8::Local<v8::Value> callbackValue = CyScriptFunctionValue(upload->m_successCallback);
    // The type is tested before the cast because As does not convert a value. A missing or
    // unsuitable receiver or callback is passed on as an empty handle, and the upload still
    // starts.
    v8::Local<v8::Object> receiver =
        !receiverValue.IsEmpty() && receiverValue->IsObject() ? receiverValue.As<v8::Object>() : v8::Local<v8::Object>();
    v8::Local<v8::Function> callback = !callbackValue.IsEmpty() && callbackValue->IsFunction()
                                           ? callbackValue.As<v8::Function>()
                                           : v8::Local<v8::Function>();
    // The extra buffer is passed by address and lives in this function, so the loader must not
    // keep that pointer after it returns; without a command it gets null.
    void* request = global->LoadFileUpDownload(CyArgText(args, 1), 0, 1, Cy_XString(), body, kUploadRequest, receiver,
                                               callback, command ? &extra : nullptr);
    if (!request)
        CyResultNull(args);
    else
        CyResultUint(args, RequestId(request));
}

void CyNative_createFileDownloadHandle(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_ObjectPtrT<Cy_FileDownload> download(global ? new Cy_FileDownload : nullptr);
    if (download) {
        download->SetAccessHost(CyDeviceAccessHost(global));
        // As for the upload, the functions are stored crosswise: argument 1 in the first slot and
        // argument 0 in the second.
        download->SetScriptReferences(CyMakeScriptFunction(args[1]), CyMakeScriptFunction(args[0]), nullptr);
        download->m_owner = OwnerOf(args, 2);
    }
    Return(args, download);
}

// The download's own reference goes with its wrapper's, as the upload's
// does: a wrapper still naming a released download would reach freed
// memory on its next call.
void CyNative_destroyFileDownloadHandle(const Cy_NativeArgs& args)
{
    Dispose(args, dynamic_cast<Cy_FileDownload*>(CyArgWrapper(args, 0)));
}

void CyNative_downloadFileDownloadHandle(const Cy_NativeArgs& args)
{
    // The download object is argument 1 here, although the destroy native takes it as argument 0.
    auto* download = dynamic_cast<Cy_FileDownload*>(CyArgWrapper(args, 1));
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!download || !global) {
        CyResultNull(args);
        return;
    }
    // An omitted name is passed as an empty string, so Download gets a string in either case.
    const Cy_XString name = args[2]->IsUndefined() ? Cy_XString() : CyArgText(args, 2);
    void* request = download->Download(global, CyArgText(args, 0), name);
    // Null covers a download that did not start for whatever reason; otherwise the script gets the
    // same kind of shortened number that a submit returns.
    if (!request)
        CyResultNull(args);
    else
        CyResultUint(args, RequestId(request));
}

}  // namespace lumrt
