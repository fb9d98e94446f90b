// Cy_NormalDatasetObject: the script class "Dataset", the dataset forms,
// application definitions and scripts hold. It is the data library's
// dataset with what a dataset needs inside an application: it finds its
// application from its owner, reads its columns and rows from its element's
// contents, loads itself from its url (at creation with preload, or when a
// script calls load), moves rows a reader delivers into view in steps
// (firefirstcount, firenextcount), hands the load events to the UI thread
// through the platform window (engine message 2851), and reports load
// failures through the application's error road. Its class object carries
// the dataset constants (reasons, row types, load modes).
#pragma once

#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <atomic>
#include <cstdint>

class Cy_Component;
class Cy_PlatformGlobal;

class Cy_NormalDatasetObject : public Cy_NormalDataset {
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_NormalDatasetObject, Cy_ClassObjectBase, CY_DECLARE_MEMBER_MAPS())
    CY_DECLARE_MEMBER_MAPS()
public:
    // The engine message that carries a dataset callback to the UI thread.
    static constexpr uint32_t kCallbackMessage = 0x0B23;

    Cy_NormalDatasetObject();
    explicit Cy_NormalDatasetObject(const Cy_XString& name);
    ~Cy_NormalDatasetObject() override;

    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    // Creation from a definition element (see the source for the steps).
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    // The element's children are columns and rows, never child objects.
    int32_t LoadChildItem(const char*, Cy_XmlNode&) override { return 0; }
    // Reads "ColumnInfo" and "Rows"; the load stays open until OnCreated.
    int32_t LoadContents(Cy_XmlNode& node) override;

    // Loads from url through the application: 0 when the request was made
    // (or failed with an onload event carrying the error), -1 when no
    // application can be reached.
    int32_t LoadUrl(int32_t async, int32_t second);

    // Appends the source's rows without events: its records themselves
    // (shared) when byName is clear or the columns stand where this
    // dataset's stand, else the values of the columns of the same id. A
    // dataset without columns takes the source's first. The row count.
    int Append(const Cy_NormalDataset* source, int32_t byName, int32_t unused);
    using Cy_NormalDataset::Append;

    // Registers the component's native handlers on the seven events, ahead
    // of the script's; DelBindComp removes them. -1 for null, else 0.
    int32_t AddBindComp(Cy_Component* component);
    int32_t DelBindComp(Cy_Component* component);

    // The load events reach their handlers on the UI thread: the callback
    // is sent to the platform window. Always -1.
    int32_t SendCallbackMessage(int count, Cy_Variant* values) override;
    // Reports to the application's error road, this dataset as the object.
    void OnSystemError(int flag, int32_t code, const char* source, int line, const char* arg1,
                       const char* arg2) const override;
    // Moves a reader's rows into view in steps (see the source).
    void ProgressLoad(Cy_Dataset* source) override;

    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_platformGlobal.load(); }

    // Script accessors.
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_preload(Cy_Variant& out) const;
    int32_t set_preload(const Cy_Variant& value);
    int32_t get_parent(Cy_Variant& out) const;
    int32_t get_firefirstcount(Cy_Variant& out) const;
    int32_t set_firefirstcount(const Cy_Variant& value);
    int32_t get_firenextcount(Cy_Variant& out) const;
    int32_t set_firenextcount(const Cy_Variant& value);
    int32_t method_load(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    template <class>
    friend struct Cy_ScriptTable;

    // The catalogue text of a failed URL load, empty without an error road.
    Cy_XString LoadFailureText(const Cy_XString& url) const;
    // Ends a load that could not be issued with onload carrying the error.
    void EndFailedLoad(const Cy_XString& url, bool withText);
    // Moves the batch's rows into this dataset; the new row count.
    void MoveBatch(Cy_NormalDataset* batch);
    void FireLoadProgress();
    void SettleFirstRow();

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    int32_t m_preload = 0;
    Cy_XString m_url;
    Cy_XString m_serverDatasetId;
    Cy_XString m_arguments;
    std::atomic<int32_t> m_fireFirstCount{0};
    std::atomic<int32_t> m_fireNextCount{0};
    // Not owned: the application holds its datasets (its global variables
    // among them), so a count here would keep both alive. OnDestroy forgets
    // it; a reader's thread reads it.
    std::atomic<Cy_PlatformGlobal*> m_platformGlobal{nullptr};
};
