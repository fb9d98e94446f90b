// Cy_AsyncVFile: the member rows, the script methods' checks and the
// completions' delivery.
#include "lumdevice/File/Cy_AsyncVFile.h"

#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/File/Cy_AsyncFileList.h"

#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <span>
#include <string>

namespace {

using C = Cy_AsyncVFile;
using cy_local_file::Use;

// The file catalogue's codes a method reports.
enum : int32_t { kParameterError = 1, kPermissionDenied = 1102, kRemovedTarget = 1104 };

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_filename>("filename", CY_DEVICE_TYPE_TEXT, "AsyncVFile FileName Property"),
    CyDeviceProp<&C::get_fullpath>("fullpath", CY_DEVICE_TYPE_TEXT, "AsyncVFile FullPath Property"),
    CyDeviceProp<&C::get_path>("path", CY_DEVICE_TYPE_TEXT, "AsyncVFile Path Property"),
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.VFileEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.VFileErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_open>("open", 2, "open([strFileName, ]constOptions)"),
    CyDeviceMethod<&C::method_close>("close", 0, "close()"),
    CyDeviceMethod<&C::method_read>("read", 1, "read([nLength])"),
    CyDeviceMethod<&C::method_readLine>("readLine", 1, "readLine([strDelimeter])"),
    CyDeviceMethod<&C::method_seek>("seek", 2, "seek(nOffset[, constOptions])"),
    CyDeviceMethod<&C::method_write>("write", 1, "write(varData)"),
    CyDeviceMethod<&C::method_remove>("remove", 1, "remove(strFilePath | VirtualFile)"),
    CyDeviceMethod<&C::method_getFileList>("getFileList", 3, "getFileList(strPath, strSearchExpr[, constOption])"),
    CyDeviceMethod<&C::method_getFileSize>("getFileSize", 0, "getFileSize()"),
    CyDeviceMethod<&C::method_isExist>("isExist", 1, "isExist(strPath)"),
    CyDeviceMethod<&C::method_noEffect>("createDirectory", 2, "createDirectory(strPath, [bAllCreate])"),
    CyDeviceMethod<&C::method_noEffect>("deleteDirectory", 2, "deleteDirectory(strPath, [bAllChild])"),
    CyDeviceMethod<&C::method_noEffect>("renameDirectory", 2, "renameDirectory(strPath, strNewName)"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(Cy_AsyncFile::kMsgSuccess, "onsuccess"),
    CyDeviceMessage<&C::msg_error>(Cy_AsyncFile::kMsgError, "onerror"),
};

Cy_VirtualFile* VirtualFileOf(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_VirtualFile::_TypeCode()) ? static_cast<Cy_VirtualFile*>(object)
                                                                         : nullptr;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncVFile, Cy_AsyncDeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncVFile, Cy_AsyncDeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_AsyncVFile, kMessages)

int32_t Cy_AsyncVFile::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t code = Cy_AsyncDeviceObject::OnCreate(parent, node, args, argc);
    (void)EventAt(kOnError, "onerror");
    return code;
}

Cy_XString Cy_AsyncVFile::ScriptFilePath(const Cy_XString& text)
{
    if (!cy_local_file::IsPlainPath(text))
        return Cy_XString();
    return Cy_VirtualFile::MakeFileName(Cy_SystemUtil::ConvertRealPath(text, Cy_SystemUtil::GetMyDocumentPath()));
}

// --- properties -------------------------------------------------------------------

int32_t Cy_AsyncVFile::get_filename(Cy_Variant& out) const
{
    out.Set(IsMobile() ? m_filename : m_file.ReadInner("filename"));
    return 0;
}

int32_t Cy_AsyncVFile::get_fullpath(Cy_Variant& out) const
{
    out.Set(IsMobile() ? m_fullpath : m_file.ReadInner("fullpath"));
    return 0;
}

int32_t Cy_AsyncVFile::get_path(Cy_Variant& out) const
{
    out.Set(IsMobile() ? m_path : m_file.ReadInner("path"));
    return 0;
}

// --- checks and queueing ------------------------------------------------------------

void Cy_AsyncVFile::FireErrorNow(int32_t code)
{
    if (!GetActive() || !HasHandler(kOnError))
        return;
    const Cy_ObjectPtr info = Cy_AsyncFile::ErrorInfo(code);
    if (info)
        Fire(kOnError, info.Get());
}

int32_t Cy_AsyncVFile::CheckArgs(int argc, int minArgs, int maxArgs, Cy_Variant& result, bool falseOnError)
{
    const int32_t code = CheckArgCount(argc, minArgs, maxArgs);
    if (code == 0)
        return 0;
    if (falseOnError)
        result.SetBoolean(0);
    FireErrorNow(kParameterError);
    return code;
}

int32_t Cy_AsyncVFile::Queue(int32_t kind, std::initializer_list<Cy_Variant> args, const Cy_Variant& result)
{
    return StartRequest(kind, args.begin(), int(args.size()), result);
}

int32_t Cy_AsyncVFile::QueueError(int32_t code, const Cy_Variant& result)
{
    return Queue(Cy_AsyncFile::kReportError, {Cy_Variant(code)}, result);
}

bool Cy_AsyncVFile::Permitted(const Cy_XString& path, int use) const
{
    return !path.IsEmpty() && cy_local_file::CheckAccess(GetPlatformGlobal(), path, Use(use)) != 0;
}

void Cy_AsyncVFile::RunRequest(Cy_AsyncRequest& request)
{
    const Cy_AsyncFile::Outcome outcome = m_file.Run(request);
    if (outcome.number != 0 && outcome.info)
        (void)Complete(request, outcome.number, outcome.info.Get());
}

// --- methods ------------------------------------------------------------------------

int32_t Cy_AsyncVFile::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 1, 2, result, true))
        return code;
    if (IsMobile())
        return 0;
    if (argc == 1) {
        // The options alone: the inner file opens the name it holds, by
        // its own rule (a name in the documents folder only).
        (void)Queue(Cy_AsyncFile::kOpen, {args[0]}, result);
        return 0;
    }
    const Cy_XString path = ScriptFilePath(args[0].Deref().ToString());
    if (!Permitted(path, int(Use::kFile))) {
        result.SetBoolean(0);
        FireErrorNow(kPermissionDenied);
        return 0;
    }
    (void)Queue(Cy_AsyncFile::kOpenChecked, {Cy_Variant(path), args[1]}, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_close(const Cy_Variant*, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 0, 0, result, false))
        return code;
    if (IsMobile())
        return 0;
    // The file is closed whether or not anyone listens for the event;
    // when no worker can take the request it is closed here and now.
    if (Queue(Cy_AsyncFile::kClose, {}, result) != 0)
        m_file.CloseNow();
    return 0;
}

int32_t Cy_AsyncVFile::method_read(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 0, 1, result, false))
        return code;
    (void)StartRequest(Cy_AsyncFile::kRead, args, argc, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_readLine(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 0, 1, result, false))
        return code;
    (void)StartRequest(Cy_AsyncFile::kReadLine, args, argc, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_seek(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 1, 2, result, false))
        return code;
    (void)StartRequest(Cy_AsyncFile::kSeek, args, argc, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_write(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 1, 1, result, true))
        return code;
    (void)StartRequest(Cy_AsyncFile::kWrite, args, argc, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_getFileSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 0, 0, result, false))
        return code;
    (void)StartRequest(Cy_AsyncFile::kGetFileSize, args, argc, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_remove(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 1, 1, result, true))
        return code;
    if (IsMobile())
        return 0;
    if (Cy_VirtualFile* file = VirtualFileOf(args[0])) {
        // Another file object's open file: closed here, deleted in turn.
        if (!file->IsOpen()) {
            result.SetBoolean(0);
            (void)QueueError(kRemovedTarget, result);
            return 0;
        }
        const Cy_XString path = file->OpenPath();
        if (!file->IsPickedByUser() && !Permitted(path, int(Use::kFile))) {
            result.SetBoolean(0);
            (void)QueueError(kPermissionDenied, result);
            return 0;
        }
        Cy_Variant closed;
        (void)file->CallMethod(Cy_XString("close"), nullptr, 0, closed);
        (void)Queue(Cy_AsyncFile::kDeleteQuietly, {Cy_Variant(path)}, result);
        return 0;
    }
    Cy_Object* object = args[0].Deref().ToObject();
    if (object && object->IsInstanceOf(Cy_AsyncVFile::_TypeCode())) {
        if (object == this) {
            result.SetBoolean(0);
            (void)QueueError(kRemovedTarget, result);
        }
        return 0;
    }
    const Cy_XString path = ScriptFilePath(args[0].Deref().ToString());
    if (!Permitted(path, int(Use::kFile))) {
        result.SetBoolean(0);
        (void)QueueError(kPermissionDenied, result);
        return 0;
    }
    (void)Queue(Cy_AsyncFile::kRemove, {Cy_Variant(path)}, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_getFileList(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 2, 3, result, true))
        return code;
    if (IsMobile())
        return 0;
    const std::string real = cy_async_file::PermittedListingFolder(GetPlatformGlobal(), args[0].Deref().ToString());
    if (real.empty()) {
        result.SetBoolean(0);
        (void)QueueError(kPermissionDenied, result);
        return 0;
    }
    const Cy_Variant option = argc > 2 ? args[2] : Cy_Variant(int32_t(3));
    (void)Queue(Cy_AsyncFile::kGetFileList,
                {Cy_Variant(Cy_XString(real.c_str(), int(real.size()))), args[1], option}, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_isExist(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(argc, 1, 1, result, false))
        return code;
    if (IsMobile())
        return 0;
    const Cy_VirtualFile* file = VirtualFileOf(args[0]);
    const Cy_XString path = ScriptFilePath(file ? file->GetFileName() : args[0].Deref().ToString());
    if (!Permitted(path, int(Use::kExist))) {
        (void)QueueError(kPermissionDenied, result);
        return 0;
    }
    (void)Queue(Cy_AsyncFile::kIsExist, {Cy_Variant(path)}, result);
    return 0;
}

int32_t Cy_AsyncVFile::method_noEffect(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// --- completions --------------------------------------------------------------------

int32_t Cy_AsyncVFile::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    if (count > 0 && dynamic_cast<Cy_AsyncVFileEventInfo*>(values[0].Deref().ToObject()))
        return FireCompletion<Cy_AsyncVFileEventInfo>(kOnSuccess, values, count);
    using Kind = Cy_PostedValues::Kind;
    return Deliver<Cy_AsyncVFileEventInfo>(
        kOnSuccess, values, count, [](Cy_AsyncVFileEventInfo& info, const Cy_PostedValues& posted) {
            if (posted.Is(0, Kind::Int)) {
                info.reason = posted.Int(0);
                info.requestkind = info.reason;
                info.requesttext = Cy_XString(Cy_AsyncFile::OperationName(info.reason));
            }
            if (posted.Is(1, Kind::Text))
                info.textdata = posted.Text(1);
            if (posted.Is(2, Kind::Bytes))
                info.binarydata = posted.At(2).GetBlobRaw();
            if (posted.Is(3, Kind::Object))
                info.fileattributelist = Cy_ObjectPtr(posted.Object(3));
            if (posted.Is(4, Kind::Int))
                info.filesize = posted.Int(4);
            if (posted.Is(5, Kind::Bool))
                info.fileisexist = posted.Bool(5) ? 1 : 0;
        });
}

int32_t Cy_AsyncVFile::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    if (count > 0 && dynamic_cast<Cy_AsyncVFileErrorEventInfo*>(values[0].Deref().ToObject()))
        return FireCompletion<Cy_AsyncVFileErrorEventInfo>(kOnError, values, count);
    return DeliverError<Cy_AsyncVFileErrorEventInfo>(kOnError, values, count, ErrorValues::Leading);
}
