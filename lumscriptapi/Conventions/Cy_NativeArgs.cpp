// The argument conversions and text comparisons of the natives.
#include "lumscriptapi/Conventions/Cy_NativeArgs.h"

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

namespace lumrt {

namespace {

v8::Local<v8::Context> Current(const Cy_NativeArgs& args)
{
    return args.GetIsolate()->GetCurrentContext();
}

char16_t Fold(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
}

template <bool Fold_>
int Compare(const char16_t* a, const char16_t* b)
{
    if (!a)
        a = u"";
    if (!b)
        b = u"";
    for (;; ++a, ++b) {
        const char16_t x = Fold_ ? Fold(*a) : *a;
        const char16_t y = Fold_ ? Fold(*b) : *b;
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
}

}  // namespace

// A value that is an integer already converts without the context (a
// colour above 2^30, say); any other goes the script's conversion.
int32_t CyArgIntConverted(const Cy_NativeArgs& args, int index)
{
    v8::Local<v8::Value> value = args[index];
    if (value->IsInt32())
        return value.As<v8::Int32>()->Value();
    return value->Int32Value(Current(args)).FromMaybe(0);
}

uint32_t CyArgUintConverted(const Cy_NativeArgs& args, int index)
{
    v8::Local<v8::Value> value = args[index];
    if (value->IsUint32())
        return value.As<v8::Uint32>()->Value();
    return value->Uint32Value(Current(args)).FromMaybe(0);
}

double CyArgNumber(const Cy_NativeArgs& args, int index)
{
    return args[index]->NumberValue(Current(args)).FromMaybe(0.0);
}

bool CyArgFlag(const Cy_NativeArgs& args, int index)
{
    return args[index]->BooleanValue(args.GetIsolate());
}

bool CyArgIsTrue(const Cy_NativeArgs& args, int index)
{
    return args[index]->IsTrue();
}

bool CyArgIsFalse(const Cy_NativeArgs& args, int index)
{
    return args[index]->IsFalse();
}

Cy_XString CyArgText(const Cy_NativeArgs& args, int index)
{
    v8::String::Value units(args.GetIsolate(), args[index]);
    if (!*units)
        return Cy_XString();
    return Cy_XString(reinterpret_cast<const char16_t*>(*units), units.length());
}

Cy_XString CyArgBaseText(const Cy_NativeArgs& args, int index)
{
    Cy_XString text;
    Cy_ScriptUtil::V8ValueToXString(args[index], text);
    return text;
}

v8::Local<v8::Object> CyArgObject(const Cy_NativeArgs& args, int index)
{
    v8::Local<v8::Value> value = args[index];
    return value->IsObject() ? value.As<v8::Object>() : v8::Local<v8::Object>();
}

Cy_Object* CyArgWrapper(const Cy_NativeArgs& args, int index)
{
    return Cy_ScriptUtil::GetWrapObject(args[index]);
}

v8::Local<v8::Array> CyArgArray(const Cy_NativeArgs& args, int index)
{
    v8::Local<v8::Value> value = args[index];
    return value->IsArray() ? value.As<v8::Array>() : v8::Local<v8::Array>();
}

int CyWcsCmp(const char16_t* a, const char16_t* b)
{
    return Compare<false>(a, b);
}

int CyWcsICmp(const char16_t* a, const char16_t* b)
{
    return Compare<true>(a, b);
}

}  // namespace lumrt
