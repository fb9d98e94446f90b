// Cy_JGlobalObject: the script language's global scope - the values
// undefined, NaN and Infinity, the global functions, the constructors with
// their prototype objects and static members.
//
// Everything it holds is an own variable; a freshly made global object is a
// complete script environment. Scripts can reassign the names that are not
// constant but never add new ones: assigning a name the global object does
// not hold fails (-1), and the caller decides where the name goes instead.
// CallMethod by name reaches the method rows, never the variables, so a
// script that reassigns `parseInt` does not change what native code calls.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"

#include <atomic>
#include <cstdint>

class Cy_JFunctionObject;
class Cy_JNumberObject;
class Cy_JStringObject;

class Cy_JGlobalObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JGlobalObject();
    ~Cy_JGlobalObject() override;

    const char* GetTypeName() const override;
    // Own variables only (1, as a reference), -1 otherwise.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    using Cy_JObjectObject::CallMethod;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // The global scope of its own scripts.
    Cy_Object* GetGlobalObject() const override { return const_cast<Cy_JGlobalObject*>(this); }

    // --- global functions ---------------------------------------------------
    int32_t method_decodeURI(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_encodeURI(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_encodeURIComponent(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_escape(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_unescape(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_eval(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isFinite(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isInt(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isNaN(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_parseFloat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_parseInt(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- the constructors called as functions -------------------------------
    int32_t method_Array(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_Boolean(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_Date(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_Error(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_Function(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_Number(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_Object(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_RegExp(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_String(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- texts boxed for member access ----------------------------------------
    // What `new maker(text)` gives for a member access on a primitive text
    // (a method call, `length`), when maker, what this global holds under
    // "String", is the native String constructor: the wrapper the last such access was given, once nothing
    // else holds it and it has gained no members, with the text and its
    // prototype set again; else a new one, kept for the next access. So a
    // loop of accesses makes no object and copies no text per access. False
    // (out unchanged) for another maker, or when no wrapper can be made.
    bool BoxText(const Cy_JFunctionObject& maker, const Cy_Variant& text, Cy_Variant& out);
    // Makes the kept wrapper let go of its text when it holds the block at
    // data and nothing else holds the wrapper: a text that grows where it
    // lies (its block shared with nobody) is not held up by a wrapper that
    // is done with.
    void LetGoOfBoxedText(const char* data);
    // The prototype BoxText links a wrapper to, read where it lies: what
    // the native String constructor under "String" holds as its own
    // "prototype" member, when that is a script object; else null (another
    // maker, or none). A member call on a primitive text finds the member
    // there without a wrapper.
    Cy_JObjectObject* TextPrototype() const;

    // --- numbers boxed for member access ----------------------------------------
    // What `new maker(number)` gives for a member access on a primitive
    // whole number or double (`x.toFixed(2)`), when maker, what this global
    // holds under "Number", is the native Number constructor: as BoxText
    // gives a text's wrapper, the wrapper the last such access was given
    // once nothing else holds it and it has gained no members, with the
    // number and its prototype set again; else a new one, kept for the next
    // access. False (out unchanged) for another maker or value, or when no
    // wrapper can be made.
    bool BoxNumber(const Cy_JFunctionObject& maker, const Cy_Variant& number, Cy_Variant& out);

protected:
    void OnDestroy() override;

private:
    void SetUpConstructors();
    void SetUpMath(Cy_JObjectObject* objectProto, const Cy_Object* functionCtor);
    // The function object held under name, or null.
    class Cy_JFunctionObject* Constructor(const char* name) const;
    // Takes the kept wrapper (its count passes to the caller) when nothing
    // else holds it; else null.
    Cy_JStringObject* TakeIdleTextBox();
    // TextPrototype from the members themselves.
    Cy_JObjectObject* TextPrototypeFound() const;
    // Keeps box (its count passed in) for the next access, or lets it go
    // when another is kept already.
    void KeepTextBox(Cy_JStringObject* box);

    // Counted; swapped atomically, as runs on several threads may box texts
    // of one global.
    std::atomic<Cy_JStringObject*> m_textBox{nullptr};
    // BoxNumber's kept wrapper, counted and swapped as m_textBox is.
    std::atomic<Cy_JNumberObject*> m_numberBox{nullptr};
    // Where TextPrototype last found "String" among the members and
    // "prototype" among the constructor's: tried first, always checked.
    mutable std::atomic<int32_t> m_stringAt{0};
    mutable std::atomic<int32_t> m_textPrototypeAt{0};
    // TextPrototype's last answer and the maker it came from: names only,
    // checked against the members before each use.
    mutable std::atomic<const Cy_Object*> m_textMaker{nullptr};
    mutable std::atomic<Cy_Object*> m_textPrototype{nullptr};
};
