// The gesture script classes: "Gesture" (Cy_Gesture, a name and a list of
// mouse directions), "GestureSet" (Cy_GestureSet, a named list of gestures
// a component binds) and "GestureSetItems" (Cy_GestureSetItems, the array
// holding a set's gestures). A gesture's data is normalised to the
// recogniser's direction text (its fixeddata); a bound set registers its
// gestures with the recogniser, which reports a drawn gesture by the id
// registration gave it. The class object of Gesture offers eleven ready-made
// gestures (Gesture.left and so on).
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_GestureSet;

// The answer of a script method or setter given an invalid value.
inline constexpr int32_t CY_W_INVALID_VALUE = 0x05000003;

class Cy_Gesture : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    enum Builtin { Left, Right, Up, Down, LeftDown, LeftUp, RightDown, RightUp, ZoomIn, ZoomOut, Rotate, BuiltinCount };

    // The class object: eleven built-in gestures as read-only class
    // properties, made on first use and released with the class object.
    class Cy_GestureClassObject : public Cy_ClassObjectBase {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        Cy_GestureClassObject();
        ~Cy_GestureClassObject() override;
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;

        Cy_Gesture* GetBuiltin(Builtin which) const;
        template <int Which>
        int32_t get_builtin(Cy_Variant& out) const
        {
            out.SetObject(GetBuiltin(Builtin(Which)), 0);
            return 0;
        }

    protected:
        int32_t OnCreated() override;
        void OnDestroy() override;

    private:
        void MakeBuiltins() const;
        mutable Cy_ObjectPtrT<Cy_Gesture> m_builtins[BuiltinCount];
    };
    static Cy_GestureClassObject* GetClassObject();

    Cy_Gesture() = default;
    ~Cy_Gesture() override = default;

    const char* GetTypeName() const override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }
    int IsAvailable() const override { return m_created ? 0 : 1; }

    int32_t set_data(const Cy_Variant& value);
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_compare(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The direction text of a data text: comma-separated items, each
    // trimmed and upper-cased, made of L, R, U and D only, a two-letter
    // item starting with U or D turned round ("UL" is "LU"). False, text
    // empty, when an item holds anything else.
    static bool NormalizeData(const Cy_XString& data, Cy_XString& fixed);

    const Cy_XString& GetData() const { return m_data; }
    const Cy_XString& GetFixedData() const { return m_fixedData; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    Cy_GestureSet* GetOwningSet() const { return m_owningSet; }
    void SetOwningSet(Cy_GestureSet* set) { m_owningSet = set; }

protected:
    int32_t OnCreated() override;

private:
    Cy_XString m_data;
    Cy_XString m_fixedData;
    Cy_XString m_previewData;
    int32_t m_id = -1;
    int32_t m_created = 1;
    Cy_GestureSet* m_owningSet = nullptr;  // not counted: the set holds the gesture
    // Not counted: the items array that holds the gesture is its parent, and
    // clears the link when it goes.
    Cy_Object* m_parent = nullptr;
    Cy_XString m_name;
    Cy_ClassObjectBasePtr m_classObject;
};

using Cy_GesturePtr = Cy_ObjectPtrT<Cy_Gesture>;

// Registers the gesture's normalised data with the process's recogniser
// and gives the gesture the resulting id; nothing in design mode or for
// null. Always 0.
int32_t CyRegisterGesture(Cy_Gesture* gesture);

class Cy_GestureSetItems : public Cy_ObjectArrayObject {
    CY_DECLARE_CLASS_OBJECT(Cy_GestureSetItems)
public:
    ~Cy_GestureSetItems() override;
    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    // After the array's own names, a gesture of the set by its name.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    // The element class.
    const char* GetElementTypeName() const { return Cy_Gesture::_TypeName(); }

    Cy_Gesture* GetGesture(int index) const;

private:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_Object* m_parent = nullptr;  // not counted: the set holding the array clears it
};

class Cy_GestureSet : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_GestureSet)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GestureSet() = default;
    ~Cy_GestureSet() override;

    const char* GetTypeName() const override;
    Cy_Object* GetParentObject() const override { return m_parent.Get(); }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }

    int32_t get_items(Cy_Variant& out) const;
    int32_t set_items(const Cy_Variant& value);
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Registers every gesture of the set, bound or not.
    void RegisterAll();
    // How many times a component was given this set; the component core
    // counts up, nothing counts down.
    int32_t GetBindCount() const { return m_bindCount; }
    void AddBind() { ++m_bindCount; }
    // The items array, made empty on first use; null only when memory ran
    // out.
    Cy_GestureSetItems* GetItems() const;

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

private:
    // Registers the gesture when the set is bound, and makes this set its
    // owner.
    void Adopt(Cy_Gesture* gesture);

    Cy_ClassObjectBasePtr m_classObject;
    int32_t m_bindCount = 0;
    Cy_ObjectPtr m_parent;
    Cy_XString m_name;
    mutable Cy_ObjectPtrT<Cy_GestureSetItems> m_items;
};
