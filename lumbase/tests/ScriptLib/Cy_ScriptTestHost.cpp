// The script tests' host owner (see the header).
#include "Cy_ScriptTestHost.h"

#include "lumbase/error/Cy_ErrorAgent.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <unordered_set>

namespace {

constexpr _MAP_OBJMETHOD_INFO kHostMethods[] = {
    CyMethodRow<&ScriptTestHost::method_print>("print", "print(value)", 1, 1),
    CyMethodRow<&ScriptTestHost::method_stop>("stop", "stop()", 2, 0),
    CyMethodRow<&ScriptTestHost::method_includeScript>("includeScript", "includeScript(name, from)", 3, 2),
    CyMethodRow<&ScriptTestHost::method_failWithInfo>("failWithInfo", "failWithInfo(code, value, ...)", 4, 2),
};

Cy_JObjectObject* ScriptObjectOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode()) ? static_cast<Cy_JObjectObject*>(object)
                                                                         : nullptr;
}

// Scripts can make objects that hold each other (o.self = o); counts alone
// never free those. An owner that goes away tears down every script object
// its variables reach: members, prototypes and the locals kept in function
// templates.
void TearDownReachable(Cy_JObjectObject* root)
{
    std::vector<Cy_ObjectPtr> found;
    std::unordered_set<const Cy_Object*> seen{root};
    auto visit = [&](Cy_JObjectObject* object) {
        if (object && seen.insert(object).second)
            found.emplace_back(object);
    };
    auto visitMembers = [&](const Cy_VariableArray& members) {
        for (int k = 0; k < members.GetCount(); ++k)
            visit(ScriptObjectOf(members.GetAt(k)->value));
    };
    visitMembers(root->GetMembers());
    visit(root->GetPrototype());
    for (size_t k = 0; k < found.size(); ++k) {
        auto* object = static_cast<Cy_JObjectObject*>(found[k].Get());
        visitMembers(object->GetMembers());
        visit(object->GetPrototype());
        if (object->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
            auto* function = static_cast<Cy_JFunctionObject*>(object);
            visitMembers(function->GetMainLocals());
            visitMembers(function->GetSetterLocals());
        }
    }
    for (Cy_ObjectPtr& object : found)
        object->Destroy();
}

}  // namespace

namespace {

// The road check of the host's global names (Cy_ScriptOwnerNames.h): the
// host's lookup of a name none of its variables holds asks its native rows
// (fixed for its class), its prototype's chain and its parent, then its
// global object's members. A road is remembered through a host with no
// prototype, parent or class object, to a member of its global object,
// whose member list watches its names from then on.
bool HostGlobalRoadHolds(const Cy_Object& owner, CyScriptOwnerRoad& road, bool arm)
{
    const auto& host = static_cast<const ScriptTestHost&>(owner);
    const Cy_Object* const global = host.GetGlobalObject();
    if (road.kind != 1 || !global || road.holder != global || host.GetPrototype() || host.GetClassObjectBase())
        return false;
    if (const Cy_Object* parent = host.GetParentObject(); parent && parent != &host)
        return false;
    if (!arm)
        return true;
    if (typeid(*global) != typeid(Cy_JGlobalObject))
        return false;
    const Cy_VariableArrayObject* members = static_cast<const Cy_JGlobalObject*>(global)->GetMembers().Get();
    const Cy_Variable* variable = members ? members->LookupHashed(road.name, road.hash) : nullptr;
    if (!variable || &variable->value != road.place)
        return false;
    members->WatchNames();
    return true;
}

[[maybe_unused]] const bool kHostGlobalRoads =
    CyScriptRegisterOwnerRoadCheck(typeid(ScriptTestHost), &HostGlobalRoadHolds);

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(ScriptTestHost, Cy_JObjectObject, std::span<const _MAP_OBJPROP_INFO>(), kHostMethods)

ScriptTestHost::ScriptTestHost()
{
    // The host's own holders govern its life, not the tracker of whichever
    // owner was installed when it was made.
    Cy_ScriptObjectTracker::Untrack(*this);
    m_tracker.Install();
    m_global = new Cy_JGlobalObject;
    // GetObjectByName below asks the variables before anything else.
    AnswerMembersFirst();
}

ScriptTestHost::~ScriptTestHost()
{
    // Script values may point back at the host's variables: tear down the
    // variables, then the global object's constructor cycles.
    TearDownReachable(this);
    for (auto& module : m_modules)
        module->ClearLocalVariables();
    m_modules.clear();
    includeModules.clear();
    OnDestroy();
    if (m_global) {
        m_global->Destroy();
        m_global.Release();
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    // Cycles the script dropped on the way (o.self = o; o = null) are out of
    // reach of the walk above: the tracker knows them all.
    m_tracker.DestroyAll();
    m_tracker.Uninstall();
}

int ScriptTestHost::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                    CY_OBJECT_RELATION relation) const
{
    const int kind = Cy_JObjectObject::GetObjectByName(name, holder, info, relation);
    return kind > 0 ? kind : Cy_Object::GetObjectByName(name, holder, info, relation);
}

void ScriptTestHost::Keep(int code, const Cy_XString& errorClass, const std::vector<Cy_FmtArg>& args,
                          const Cy_Variant& thrown)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    Cy_Variant value;
    if (keepValues) {
        if (code == CY_E_SCRIPT_THROWN) {
            value.SetValue(thrown);
        } else {
            // As a form does: the error object is of the class the report
            // names, with the catalogue's message filled in.
            const std::string message = CyFormatTyped(CyScriptErrorText(code), args);
            if (Cy_JObjectObject* error =
                    CyScriptNewError(m_global, code, errorClass, Cy_XString(message.c_str(), int(message.size()))))
                value.SetObjectValue(error, 0);
        }
    }
    CySetLastManagedError(code, value);
}

void ScriptTestHost::OnScriptErrorV(int code, const char* file, int line, const Cy_XString& text,
                                    const Cy_Variant& arg, int flags)
{
    if (code != 0)
        reports.push_back({code, file ? file : "", line, text.GetString(), "", flags});
    Keep(code, text, {Cy_FmtArg(arg.ToInt32())}, Cy_Variant::_CyNullVariant);
}

void ScriptTestHost::OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& text,
                                     const Cy_Variant& first, const Cy_Variant& second, int flags)
{
    reports.push_back({code, file ? file : "", line, text.GetString(), first.ToString().GetString(), flags});
    Keep(code, text, {Cy_FmtArg(first.ToString()), Cy_FmtArg(second.ToInt32())}, first);
}

void ScriptTestHost::OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& text,
                                     const Cy_VariantArray& args, int flags)
{
    std::string joined;
    for (int k = 0; k < args.GetCount(); ++k) {
        if (k)
            joined += ",";
        joined += args.GetAt(k).ToString().GetString();
    }
    reports.push_back({code, file ? file : "", line, text.GetString(), joined, flags});
    Keep(code, text, CyFmtArgsFromVariants(args), Cy_Variant::_CyNullVariant);
}

int32_t ScriptTestHost::method_failWithInfo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 2)
        return CY_NOT_FOUND;
    result.SetValue(args[1]);
    return CyReturnErrorInfoArgs(result, args[0].ToInt32(10, 1), args + 2, argc - 2);
}

int32_t ScriptTestHost::method_print(const Cy_Variant* args, int argc, Cy_Variant&)
{
    std::string line;
    for (int k = 0; args && k < argc; ++k) {
        if (k)
            line += " ";
        line += args[k].ToString().GetString();
    }
    printed.push_back(line);
    return 0;
}

int32_t ScriptTestHost::method_stop(const Cy_Variant*, int, Cy_Variant&) { return CY_SCRIPT_STOP; }

int32_t ScriptTestHost::method_includeScript(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    const std::string name = args[0].ToString().GetString();
    if (auto module = includeModules.find(name); module != includeModules.end()) {
        result.SetObject(module->second.Get(), 0);
        return 0;
    }
    if (auto text = includeTexts.find(name); text != includeTexts.end()) {
        result.Set(Cy_XString(text->second.c_str(), int(text->second.size())));
        return 0;
    }
    return CY_NOT_FOUND;
}

int32_t ScriptTestHost::Run(const std::string& text, Cy_Variant& result, const char* name, int lineOffset)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    m_modules.push_back(module);
    module->SetScriptInfo(Cy_XString(name), text.c_str(), int(text.size()), lineOffset, 0);
    if (const int32_t code = module->ParseScript(this))
        return code;
    if (const int32_t code = module->RegisterLocalVariables(this))
        return code;
    // Classes are declared before the global code runs, as the platform does.
    if (const int32_t code = module->ExecuteClassScript(this))
        return code;
    return module->ExecuteScript(this, this, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
}
