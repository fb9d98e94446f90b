// Cy_SBindItem: ties one property of one component of a form to one column
// of one dataset. The item only names the four ends and remembers what it
// found when it was last attached; the owning form does all the routing
// (dataset to component and back, see Cy_FormBaseBind.cpp).
//
// The component, dataset and form pointers are not counted: the form owns
// all three through its lists, and the form checks a remembered component
// or dataset against the one its name finds before using it, so an item
// never reaches an object that was removed or destroyed behind its back.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Dataset;
class Cy_FormBase;
class Cy_Variant;
class Cy_XmlNode;

class Cy_SBindItem : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_SBindItem)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The name scripts and the class table know the item by.
    static constexpr const char* kTypeName = "BindItem";
    // bindState: made, or the property was found among the bindable ones.
    static constexpr int32_t kMade = 1;
    static constexpr int32_t kBindable = 2;

    Cy_SBindItem();
    ~Cy_SBindItem() override;
    Cy_SBindItem(const Cy_SBindItem&) = delete;
    Cy_SBindItem& operator=(const Cy_SBindItem&) = delete;

    // The name the class object holds: "BindItem" once the class is registered.
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    // The owning form; only a form is taken, anything else clears it.
    Cy_Object* GetParentObject() const override;
    void SetParentObject(const Cy_Object* parent) override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    // (id[, compid, propid, datasetid, columnid]): -1 without arguments;
    // the four ends are taken only when all five are given.
    int32_t SetInit(const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // Reads "id", "compid", "propid", "datasetid" and "columnid"; 0 when
    // all five are non-empty, else -1 (what was read is kept either way).
    [[nodiscard]] int32_t Build(Cy_XmlNode* node);
    // bindState becomes kBindable when propid is among the names (an
    // array of names or one name, compared with case).
    void CheckType(const Cy_Variant& bindable);

    const Cy_XString& GetCompId() const { return m_compid; }
    const Cy_XString& GetPropId() const { return m_propid; }
    const Cy_XString& GetDatasetId() const { return m_datasetid; }
    const Cy_XString& GetColumnId() const { return m_columnid; }
    Cy_Object* GetBoundComponent() const { return m_component; }
    Cy_Dataset* GetBoundDataset() const { return m_dataset; }
    void SetBoundComponent(Cy_Object* component) { m_component = component; }
    void SetBoundDataset(Cy_Dataset* dataset) { m_dataset = dataset; }
    int32_t GetBindState() const { return m_bindState; }
    Cy_FormBase* GetParentForm() const { return m_parentForm; }

    // --- script interface ----------------------------------------------------------
    int32_t get_parent(Cy_Variant& out) const;
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_init(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_bind(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // Takes the parent form's handlers off the dataset's value event, then
    // forgets the dataset and the form.
    void OnDestroy() override;

private:
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_name;
    Cy_XString m_compid;
    Cy_XString m_propid;
    Cy_XString m_datasetid;
    Cy_XString m_columnid;
    Cy_Object* m_component = nullptr;   // not counted
    Cy_Dataset* m_dataset = nullptr;    // not counted
    int32_t m_bindState = kMade;
    Cy_FormBase* m_parentForm = nullptr;  // not counted
};
