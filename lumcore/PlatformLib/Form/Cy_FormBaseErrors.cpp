// The form's error road: system errors raised by the form's own code and by
// its components, and the run-time errors of the scripts the form runs. The
// catalogue gives the template; the form fills it with typed arguments and
// frames it, sets the script's last error, fires the application's onerror
// and hands the text to the platform global.
//
// Script errors and the last error, by entry:
//
//   code        V                 VV                 VA
//   0           cleared           cleared            cleared
//   0x85000116  (code, the value) (code, the value)  (code, error object)
//   other       error object      error object, set  error object, set
//                                 again after the    again after the
//                                 report if cleared  report if cleared
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"

#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

constexpr int32_t kStackOverflow = int32_t(0x8500011Fu);
constexpr int32_t kThrownValue = int32_t(0x85000116u);
// Script errors reach onerror only below this application error level
// ("all" 0 and "error" 1; "runtime" 2 only traces).
constexpr int32_t kRuntimeErrorLevel = 2;

Cy_XString Framed(const char* file, int line, const std::string& text)
{
    const Cy_FmtArg args[] = {file ? file : "", int32_t(line), text.c_str()};
    const std::string framed = CyFormatTyped("[%s][line:%d] %s", args);
    return Cy_XString(framed.c_str(), int(framed.size()));
}

Cy_XString NotFound(const char* file, int line)
{
    const Cy_FmtArg args[] = {file ? file : "", int32_t(line)};
    const std::string text = CyFormatTyped("[%s][line:%d] ErrorMsg is not found", args);
    return Cy_XString(text.c_str(), int(text.size()));
}

}  // namespace

int Cy_FormBase::IsEngineSourceFile(const char* file)
{
    if (!file)
        return 1;
    // Only the last path part has an extension: "..\PlatformLib\Cy_FormBase"
    // has none.
    const char* name = file;
    for (const char* p = file; *p; ++p)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    const char* dot = std::strrchr(name, '.');
    return !dot || strcasecmp(dot + 1, "cpp") == 0 || strcasecmp(dot + 1, "h") == 0 ? 1 : 0;
}

int Cy_FormBase::FormatErrorText(int32_t code, const char* file, int line, std::span<const Cy_FmtArg> args,
                                 Cy_XString& text, int& level) const
{
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_platformGlobal.Get());
    if (!errors || code == 0)
        return 0;
    Cy_XString pattern;
    const int found = errors->LookupErrorTemplate(code, pattern, level);
    if (found < 0)
        return 0;
    if (found == 0) {
        level = code < 0 ? 1 : 2;
        text = NotFound(file, line);
        return 1;
    }
    const std::string filled = CyFormatTyped(pattern.GetString(), args);
    if (filled.empty())
        return 0;
    if (!IsEngineSourceFile(file))
        text = Framed(file, line, filled);
    else
        text = Cy_XString(filled.c_str(), int(filled.size()));
    return 1;
}

void Cy_FormBase::FireErrorText(const Cy_Object* source, int fire, int32_t code, const Cy_XString& text, int level,
                                std::span<const Cy_FmtArg> args, const char* file, int line)
{
    Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_platformGlobal.Get());
    if (!errors)
        return;
    // An onerror handler may close this form and let the global go.
    const Cy_PlatformGlobalRef hold(m_platformGlobal);
    // A stack overflow is never handed to a script: the handler would
    // overflow the same stack.
    if (code != kStackOverflow && fire && errors->CanFireOnError()) {
        Cy_ObjectPtrT<Cy_ErrorEventInfo> info(new Cy_ErrorEventInfo());
        if (info) {
            info->SetClassObjectBase(Cy_ErrorEventInfo::GetClassObject());
            info->SetErrorObject(const_cast<Cy_Object*>(source));
            info->SetErrorCode(code);
            info->SetErrorMsg(text);
            errors->FireOnError(info.Get());
        }
    }
    errors->FireSystemError(1, level, text);
    errors->NoteErrorForHost(code, text, args, file, line);
}

void Cy_FormBase::OnSystemError(int fire, int32_t code, const char* file, int line,
                                std::initializer_list<Cy_FmtArg> args)
{
    OnSystemErrorv(this, fire, code, file, line, std::span<const Cy_FmtArg>(args.begin(), args.size()));
}

void Cy_FormBase::OnSystemErrorv(const Cy_Object* source, int fire, int32_t code, const char* file, int line,
                                 std::span<const Cy_FmtArg> args)
{
    Cy_XString text;
    int level = 0;
    if (!FormatErrorText(code, file, line, args, text, level))
        return;
    // A script's file and line say where in the application it failed;
    // the engine's own source units say nothing to its users.
    const bool scripts = file && !IsEngineSourceFile(file);
    FireErrorText(source, fire, code, text, level, args, scripts ? file : nullptr, scripts ? line : 0);
}

void Cy_FormBase::OnSystemErrorVA(const Cy_Object* source, int fire, int32_t code, const char* file, int line,
                                  const Cy_VariantArray& args)
{
    const std::vector<Cy_FmtArg> typed = CyFmtArgsFromVariants(args);
    OnSystemErrorv(source, fire, code, file, line, typed);
}

void Cy_FormBase::OnSystemErrorMsg(const Cy_Object* source, int fire, int32_t code, const char*, int,
                                   Cy_XString text)
{
    const Cy_AppState* state = Cy_AppStateOf(m_platformGlobal.Get());
    if (!state || state->IsClosing())
        return;
    FireErrorText(source, fire, code, text, code <= 0 ? 1 : 2);
}

// --- script errors ---------------------------------------------------------------------

int Cy_FormBase::ScriptErrorFire(int32_t code) const
{
    const Cy_ErrorReporter* errors = Cy_ErrorReporterOf(m_platformGlobal.Get());
    return errors && code < 0 && errors->GetAppErrorLevel() < kRuntimeErrorLevel ? 1 : 0;
}

void Cy_FormBase::SetScriptLastError(int32_t code, const Cy_XString& errorType, const Cy_XString& text)
{
    Cy_Variant error;
    if (Cy_JErrorObject* object = Cy_ScriptModule::CreateErrorObject(this, code, errorType, text)) {
        error.SetObjectValue(object, 0);
        object->Release();
    }
    CySetLastManagedError(code, error);
}

void Cy_FormBase::OnScriptErrorV(int code, const char* file, int line, const Cy_XString& errorType,
                                 const Cy_Variant& arg, int report)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    if (code == kThrownValue) {
        CySetLastManagedError(code, arg);
        return;
    }
    std::vector<Cy_FmtArg> args;
    CyAppendScriptFmtArg(args, arg);
    Cy_XString text;
    int level = 0;
    FormatErrorText(code, file, line, args, text, level);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    SetScriptLastError(code, errorType, text);
    if (report)
        OnSystemErrorv(this, ScriptErrorFire(code), code, file, line, args);
}

void Cy_FormBase::OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& errorType,
                                  const Cy_Variant& first, const Cy_Variant& second, int report)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    if (code == kThrownValue) {
        CySetLastManagedError(code, first);
        return;
    }
    std::vector<Cy_FmtArg> args;
    CyAppendScriptFmtArg(args, first);
    CyAppendScriptFmtArg(args, second);
    Cy_XString text;
    int level = 0;
    FormatErrorText(code, file, line, args, text, level);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    SetScriptLastError(code, errorType, text);
    if (!report)
        return;
    OnSystemErrorv(this, ScriptErrorFire(code), code, file, line, args);
    // An onerror handler that cleared the error does not take it from the
    // script that raised it.
    if (CyLastManagedError() == 0)
        SetScriptLastError(code, errorType, text);
}

void Cy_FormBase::OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& errorType,
                                  const Cy_VariantArray& args, int report)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    const std::vector<Cy_FmtArg> typed = CyFmtArgsFromVariants(args);
    Cy_XString text;
    int level = 0;
    const int formatted = FormatErrorText(code, file, line, typed, text, level);
    if (code == kThrownValue) {
        SetScriptLastError(code, errorType, text);
        return;
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    SetScriptLastError(code, errorType, text);
    if (!report || !formatted)
        return;
    OnSystemErrorMsg(this, ScriptErrorFire(code), code, file, line, text);
    if (CyLastManagedError() == 0)
        SetScriptLastError(code, errorType, text);
}
