// The applet control's reflection stage: the methods of a Java object's
// class and its direct superclass become method records, and a script
// call by name becomes a typed JNI call whose result turns back into a
// script value (Cy_AppletCtrl.h). Also the property records' value reads
// and writes the dispatch object hands on.
//
// A call looks its record up in the owner component's type record; the
// record keeps its signature and the resolved method, so a repeated call
// costs a name lookup, one class test and the call itself. Local
// references are let go at once: the window thread is attached for good
// and would otherwise keep every one it ever made.
#include "lumjavahost/Control/Cy_AppletCtrl.h"

#include "lumjavahost/Control/Cy_AppletValues.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"
#include "lumjavahost/Dispatch/Cy_AppletWrap.h"

#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <vector>

namespace {

// Method, Class and their few members reflection reads.
struct ReflectionIds {
    jmethodID getName = nullptr;
    jmethodID getParameterTypes = nullptr;
    jmethodID getReturnType = nullptr;
    jmethodID classToString = nullptr;
    jmethodID getDeclaredMethods = nullptr;
};

bool LookUpReflection(JNIEnv* env, ReflectionIds& ids)
{
    jclass method = env->FindClass("java/lang/reflect/Method");
    jclass type = env->FindClass("java/lang/Class");
    if (method) {
        ids.getName = env->GetMethodID(method, "getName", "()Ljava/lang/String;");
        ids.getParameterTypes = env->GetMethodID(method, "getParameterTypes", "()[Ljava/lang/Class;");
        ids.getReturnType = env->GetMethodID(method, "getReturnType", "()Ljava/lang/Class;");
    }
    if (type) {
        ids.classToString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
        ids.getDeclaredMethods = env->GetMethodID(type, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
    }
    if (method)
        env->DeleteLocalRef(method);
    if (type)
        env->DeleteLocalRef(type);
    Cy_AppletJni::ExceptionOccurred(env);
    return ids.getName && ids.getParameterTypes && ids.getReturnType && ids.classToString &&
           ids.getDeclaredMethods;
}

// Class.toString of a class object; false when it threw.
bool ClassText(JNIEnv* env, const ReflectionIds& ids, jobject type, Cy_XString& text)
{
    auto string = static_cast<jstring>(env->CallObjectMethod(type, ids.classToString));
    if (Cy_AppletJni::ExceptionOccurred(env))
        return false;
    text = CyAppletStringText(env, string);
    if (string)
        env->DeleteLocalRef(string);
    return true;
}

// The record of one java.lang.reflect.Method, or null when its name or
// return type cannot be read.
Cy_ObjectPtrT<Cy_AppletMethodInfo> ReflectMethod(JNIEnv* env, const ReflectionIds& ids, jobject method, int index)
{
    auto name = static_cast<jstring>(env->CallObjectMethod(method, ids.getName));
    if (Cy_AppletJni::ExceptionOccurred(env))
        return nullptr;
    Cy_ObjectPtrT<Cy_AppletMethodInfo> record(new Cy_AppletMethodInfo);
    if (!record)
        return nullptr;
    record->m_nNumber = index;
    record->m_strName = CyAppletStringText(env, name);
    jobject returnType = env->CallObjectMethod(method, ids.getReturnType);
    if (Cy_AppletJni::ExceptionOccurred(env) || !returnType ||
        !ClassText(env, ids, returnType, record->m_retType.m_strTypeName))
        return nullptr;
    auto parameters = static_cast<jobjectArray>(env->CallObjectMethod(method, ids.getParameterTypes));
    if (Cy_AppletJni::ExceptionOccurred(env) || !parameters)
        return record;
    const jsize count = env->GetArrayLength(parameters);
    for (jsize i = 0; i < count; ++i) {
        jobject type = env->GetObjectArrayElement(parameters, i);
        Cy_XString text;
        if (type && ClassText(env, ids, type, text)) {
            Cy_ObjectPtrT<Cy_AppletParamInfo> parameter(new Cy_AppletParamInfo);
            if (parameter) {
                parameter->m_strTypeName = text;
                record->AddParam(parameter.Get());
            }
        }
        if (type)
            env->DeleteLocalRef(type);
    }
    return record;
}

// One argument per parameter; Java strings made on the way are counted
// for their release.
struct Arguments {
    std::array<jvalue, 8> inline_ {};
    std::vector<jvalue> spilled;
    std::array<jobject, 8> stringsInline {};
    std::vector<jobject> stringsSpilled;
    int strings = 0;
    jvalue* values = inline_.data();

    explicit Arguments(int count)
    {
        if (count > int(inline_.size())) {
            spilled.resize(size_t(count));
            values = spilled.data();
        }
    }
    void Keep(jobject string)
    {
        if (strings < int(stringsInline.size()))
            stringsInline[size_t(strings)] = string;
        else
            stringsSpilled.push_back(string);
        ++strings;
    }
    void Release(JNIEnv* env)
    {
        for (int i = 0; i < strings; ++i)
            env->DeleteLocalRef(i < int(stringsInline.size()) ? stringsInline[size_t(i)]
                                                              : stringsSpilled[size_t(i) - stringsInline.size()]);
    }
};

// The signature and return descriptor of a record, once.
void PrepareSignature(Cy_AppletMethodInfo& record)
{
    if (!record.m_strSignature.IsEmpty())
        return;
    Cy_XString signature("(");
    record.m_argKinds.clear();
    for (int i = 0; i < record.GetParamCount(); ++i) {
        Cy_XString type = record.GetParam(i)->m_strTypeName;
        record.m_argKinds.push_back(static_cast<char>(CyAppletParamKind(type)));
        CyAppletToJniType(type);
        signature += type;
    }
    signature += ")";
    Cy_XString returned = record.m_retType.m_strTypeName;
    CyAppletToJniType(returned);
    signature += returned;
    record.m_strReturnDescriptor = returned;
    record.m_returnKind = static_cast<char>(CyAppletReturnKind(returned));
    record.m_strSignature = signature;
}

// The method of the record for the object: the one resolved before when
// the object is of that class, else resolved anew in the object's class.
jmethodID MethodFor(JNIEnv* env, Cy_AppletMethodInfo& record, jobject object)
{
    if (record.m_jMethod && record.m_jClass && env->IsInstanceOf(object, record.m_jClass))
        return record.m_jMethod;
    jclass type = env->GetObjectClass(object);
    if (!type)
        return nullptr;
    jmethodID method = env->GetMethodID(type, record.m_strName, record.m_strSignature);
    // A method that is not there leaves NoSuchMethodError behind.
    env->ExceptionClear();
    if (method) {
        if (record.m_jClass)
            env->DeleteGlobalRef(record.m_jClass);
        record.m_jClass = static_cast<jclass>(env->NewGlobalRef(type));
        record.m_jMethod = method;
    }
    env->DeleteLocalRef(type);
    return method;
}

}  // namespace

int32_t Cy_AppletCtrl::ReflectObject(jobject object, Cy_AppletTypeInfo& typeInfo)
{
    JNIEnv* env = Cy_AppletJni::Env();
    if (!env || !object || Cy_AppletJni::EnvOfThisThread() != env)
        return 0;
    jclass type = env->GetObjectClass(object);
    if (type) {
        ReflectMethods(type, typeInfo);
        jclass super = env->GetSuperclass(type);
        if (super) {
            ReflectMethods(super, typeInfo);
            env->DeleteLocalRef(super);
        }
        env->DeleteLocalRef(type);
    }
    return JavaExceptionOccurred(env) ? 0 : 1;
}

int Cy_AppletCtrl::ReflectMethods(jobject classObject, Cy_AppletTypeInfo& typeInfo)
{
    JNIEnv* env = Cy_AppletJni::Env();
    ReflectionIds ids;
    if (!env || !classObject || Cy_AppletJni::EnvOfThisThread() != env || !LookUpReflection(env, ids))
        return -1;
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(classObject, ids.getDeclaredMethods));
    if (JavaExceptionOccurred(env) || !methods)
        return -1;
    const jsize count = env->GetArrayLength(methods);
    int index = 0;
    for (jsize i = 0; i < count; ++i) {
        if (env->PushLocalFrame(16) != 0) {
            JavaExceptionOccurred(env);
            break;
        }
        jobject method = env->GetObjectArrayElement(methods, i);
        Cy_ObjectPtrT<Cy_AppletMethodInfo> record = method ? ReflectMethod(env, ids, method, index) : nullptr;
        if (record) {
            ++index;
            typeInfo.AddMethod(record.Get());
        }
        env->PopLocalFrame(nullptr);
    }
    env->DeleteLocalRef(methods);
    return 0;
}

void Cy_AppletCtrl::ToJniType(Cy_XString& typeName)
{
    CyAppletToJniType(typeName);
}

Cy_AppletWrap* Cy_AppletCtrl::WrapObject(jobject object)
{
    auto* wrap = new Cy_AppletWrap;
    if (!wrap)
        return nullptr;
    wrap->SetOwnerLink(m_ownerLink);
    wrap->SetJavaObject(object);
    return wrap;
}

int32_t Cy_AppletCtrl::InvokeMethod(const char* name, const Cy_Variant* args, int count, Cy_Variant& result,
                                    jobject object)
{
    JNIEnv* env = Cy_AppletJni::Env();
    // The environment is the window thread's; any other thread has none.
    if (!env || !object || Cy_AppletJni::EnvOfThisThread() != env)
        return -1;
    Cy_AppletTypeInfo* typeInfo = OwnerTypeInfo();
    Cy_AppletMethodInfo* record = typeInfo ? typeInfo->FindMethodForCall(name, count, args) : nullptr;
    if (!record || record->GetParamCount() != count || (count > 0 && !args))
        return -1;
    PrepareSignature(*record);

    Arguments java(count);
    for (int i = 0; i < count; ++i) {
        const auto kind = static_cast<Cy_AppletJavaKind>(record->m_argKinds[size_t(i)]);
        if (kind == Cy_AppletJavaKind::String) {
            Cy_XString text = args[i].ToString();
            const std::string modified = CyAppletModifiedUtf8(text.GetString(), text.GetLength());
            jstring string = env->NewStringUTF(modified.c_str());
            java.values[i].l = string;
            if (string)
                java.Keep(string);
        } else {
            // No conversion exists for other references: they pass null.
            java.values[i] = CyAppletPrimitiveArgument(kind, args[i]);
        }
    }
    if (record->m_argKinds.find(char(Cy_AppletJavaKind::String)) != std::string::npos)
        JavaExceptionOccurred(env);

    jmethodID method = MethodFor(env, *record, object);
    if (method) {
        const jvalue* values = java.values;
        switch (static_cast<Cy_AppletJavaKind>(record->m_returnKind)) {
        case Cy_AppletJavaKind::Boolean: result = bool(env->CallBooleanMethodA(object, method, values)); break;
        case Cy_AppletJavaKind::Byte: CyAppletByteResult(env->CallByteMethodA(object, method, values), result); break;
        case Cy_AppletJavaKind::Char: CyAppletCharResult(env->CallCharMethodA(object, method, values), result); break;
        case Cy_AppletJavaKind::Short: result = int32_t(env->CallShortMethodA(object, method, values)); break;
        case Cy_AppletJavaKind::Int: result = int32_t(env->CallIntMethodA(object, method, values)); break;
        case Cy_AppletJavaKind::Long: CyAppletLongResult(env->CallLongMethodA(object, method, values), result); break;
        case Cy_AppletJavaKind::Float: CyAppletFloatResult(env->CallFloatMethodA(object, method, values), result); break;
        case Cy_AppletJavaKind::Double: result = double(env->CallDoubleMethodA(object, method, values)); break;
        case Cy_AppletJavaKind::Void:
            env->CallVoidMethodA(object, method, values);
            result = int32_t(0);
            break;
        case Cy_AppletJavaKind::String: {
            auto string = static_cast<jstring>(env->CallObjectMethodA(object, method, values));
            result = CyAppletStringText(env, env->ExceptionCheck() ? nullptr : string);
            if (string)
                env->DeleteLocalRef(string);
            break;
        }
        case Cy_AppletJavaKind::Object: {
            jobject returned = env->CallObjectMethodA(object, method, values);
            if (env->ExceptionCheck())
                returned = nullptr;
            Cy_ObjectPtrT<Cy_AppletWrap> wrap(WrapObject(returned));
            if (returned)
                env->DeleteLocalRef(returned);
            if (wrap)
                result.SetObject(wrap.Get(), 0);
            break;
        }
        }
    }
    java.Release(env);
    if (JavaExceptionOccurred(env))
        return -1;
    return method ? 0 : -1;
}

int32_t Cy_AppletCtrl::GetPropValue(const char* name, Cy_Variant& value)
{
    Cy_AppletTypeInfo* typeInfo = OwnerTypeInfo();
    Cy_AppletPropInfo* record = typeInfo ? typeInfo->FindProperty(name) : nullptr;
    if (!record)
        return -1;
    value = record->m_strPreset;
    return 0;
}

int32_t Cy_AppletCtrl::SetPropValue(const char* name, const Cy_Variant& value)
{
    Cy_AppletTypeInfo* typeInfo = OwnerTypeInfo();
    Cy_AppletPropInfo* record = typeInfo ? typeInfo->FindProperty(name) : nullptr;
    if (!record)
        return -1;
    record->m_strPreset = value.ToString();
    return 0;
}
