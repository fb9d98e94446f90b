// The registrations both transports share: "command" with "ADDF" binds a
// message type and keys to a form, a dataset and a callback and asks the
// server for the keys no registration held yet; "DELF" undoes one binding
// and cancels the keys no binding uses any more; "mappingdatasetgrid"
// records which grid shows a dataset.
//
// A registration made while the connection is down is kept (binding and
// keys) and goes out with the re-registration of a later reconnect, so the
// script sees no error from "command" beyond a missing argument.
#include "Tyrse/Transport/Cy_PushTransport.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Queue/Cy_ServerKey.h"

#include <array>

namespace {

constexpr int32_t kTooFewArguments = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kConnectFailed = static_cast<int32_t>(0x83000002u);
constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x8700003bu);
constexpr int kReportLevel = 1;
constexpr int kCommandArguments = 7;

const char* TextOf(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

bool IsForm(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_FormBase::_TypeCode());
}

bool IsDataset(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode());
}

// The layout of a message type carries the mark not to register it.
bool IsNotRegistered(const Cy_LayOutArrayObject* layouts, const Cy_XString& type)
{
    const int32_t found = FindLayout(layouts, type);
    const Cy_LayOut* layout = found >= 0 ? layouts->GetLayoutAt(found) : nullptr;
    return layout && layout->noRegister;
}

// Reports a form or dataset argument that is none or of the wrong class,
// naming the object as the script knows it.
void ReportInvalidArgument(Cy_PushTransport& transport, const char* argument, int line)
{
    Cy_PushOwner* owner = transport.GetOwner();
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(owner->GetPlatformGlobal());
    if (!reporter)
        return;
    const Cy_Object& source = owner->GetOwnerObject();
    const std::array<Cy_FmtArg, 3> texts{Cy_FmtArg(source.GetName()), Cy_FmtArg("command"), Cy_FmtArg(argument)};
    reporter->OnSystemError(kReportLevel, kInvalidArgument, &source, transport.GetSourceName(), line, texts);
}

Cy_ServerKeyPtr MakeServerKey(const Cy_XString& type, const Cy_XString& keys)
{
    Cy_ServerKeyPtr key(new Cy_ServerKey);
    if (key) {
        key->type = type;
        key->keyText = keys;
        key->ParseKeys();
    }
    return key;
}

// The values of a "command" call; the form and dataset are taken as the
// arguments hold them and checked by the caller.
Cy_CommandValues ReadCommandValues(const Cy_Variant* args, int argc)
{
    Cy_CommandValues values;
    values.messageType = args[1].Deref().ToString();
    values.keys = args[2].Deref().ToString();
    values.form = args[3].Deref().ToObject();
    values.dataset = args[4].Deref().ToObject();
    values.updateType = PushUpdateTypeCode(args[5].Deref().ToString());
    values.callback = args[6].Deref().ToString();
    values.row = argc >= 8 ? args[7].Deref().ToInt32() : -1;
    values.check = argc >= 9 ? args[8].Deref().ToInt32() : 0;
    values.activeFormCallback = argc >= 10 ? (args[9].Deref().ToBoolean() ? 1 : 0) : 0;
    return values;
}

}  // namespace

int32_t Cy_PushTransport::Command(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    if (!args || argc < kCommandArguments)
        return kTooFewArguments;
    if (!IsConnected()) {
        Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(m_owner->GetPlatformGlobal());
        if (reporter && reporter->IsSystemLogMode()) {
            const std::array<Cy_FmtArg, 1> text{Cy_FmtArg("Connect Fail")};
            reporter->OnSystemError(kReportLevel, kConnectFailed, &m_owner->GetOwnerObject(), GetSourceName(),
                                    __LINE__, text);
        }
    }
    const Cy_XString word = args[0].Deref().ToString();
    if (word.CompareNoCase("ADDF") == 0)
        (void)AddCommand(args, argc, result);
    else if (word.CompareNoCase("DELF") == 0)
        (void)RemoveCommand(args, argc, result);
    return 0;
}

int32_t Cy_PushTransport::AddCommand(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!args || argc < kCommandArguments)
        return -1;
    const Cy_CommandValues values = ReadCommandValues(args, argc);
    if (values.keys.IsEmpty())
        return 0;
    if (!IsForm(values.form)) {
        ReportInvalidArgument(*this, "objform", __LINE__);
        return -1;
    }
    if (!IsDataset(values.dataset)) {
        ReportInvalidArgument(*this, "objdataset", __LINE__);
        return -1;
    }
    if (!m_commands)
        m_commands = new Cy_CommandControlArrayObject;
    if (m_commands)
        m_commands->AddCommandControl(values, m_owner->GetLayoutList());

    const char* type = TextOf(values.messageType);
    CyDebugMsg("From Script Call ADDF KEY: %s , Dataset:%s -Start--------\n", type, "");
    Cy_XString added;
    if (Cy_ServerKeyPtr key = MakeServerKey(values.messageType, values.keys)) {
        const std::unique_lock<std::mutex> hold = m_owner->LockServerKeys();
        (void)AddServerKey(m_owner->GetServerKeys(), key.Get(), added);
    }
    if (added.IsEmpty())
        return 0;
    CyDebugMsg("From Script Call ADDF KEY: %s , Dataset:%s -End  ---------\n", type, "");
    if (IsNotRegistered(m_owner->GetLayoutList(), values.messageType)) {
        CyDebugMsg("====> 서버에 등록하지 않는 Command...: %s , Dataset:%s\n", type, "");
        return 0;
    }
    if (IsControlOpen())
        (void)m_owner->AddControlRequest(values.messageType, added, PUSH_KIND_ADD);
    else if (Reconnect(0) == 0)
        OnStatus(100, Cy_XString("Connect Try OK"));
    return 0;
}

int32_t Cy_PushTransport::RemoveCommand(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!args || argc < kCommandArguments)
        return -1;
    const Cy_CommandValues values = ReadCommandValues(args, argc);
    if (values.keys.IsEmpty())
        return 0;
    if (!IsForm(values.form) || !IsDataset(values.dataset))
        return -1;
    if (!m_commands)
        m_commands = new Cy_CommandControlArrayObject;
    if (!m_commands)
        return 0;
    m_commands->RemoveCommandControl(values);
    Cy_XString unused;
    (void)m_commands->KeysNotInUse(values.messageType, values.keys, unused);
    if (unused.IsEmpty())
        return 0;
    Cy_XString removed;
    if (Cy_ServerKeyPtr key = MakeServerKey(values.messageType, unused)) {
        const std::unique_lock<std::mutex> hold = m_owner->LockServerKeys();
        (void)RemoveServerKey(m_owner->GetServerKeys(), key.Get(), removed);
    }
    if (!removed.IsEmpty() && !IsNotRegistered(m_owner->GetLayoutList(), values.messageType) && IsControlOpen())
        (void)m_owner->AddControlRequest(values.messageType, removed, PUSH_KIND_DELETE);
    return 0;
}

int32_t Cy_PushTransport::MappingDatasetGrid(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // The method row declares no count: read only what was given.
    if (!args || argc < 2)
        return 0;
    Cy_Object* dataset = args[0].Deref().ToObject();
    Cy_Object* grid = args[1].Deref().ToObject();
    if (dataset && grid && grid->IsInstanceOf(Cy_Component::_TypeCode()))
        m_owner->AddDatasetGridBinding(dataset, static_cast<Cy_Component*>(grid));
    return 0;
}
