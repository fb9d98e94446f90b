// Cy_XMLDocResourceItem: the load target of a script DOM document. The
// document's own load makes the item, gives it the document and loads the
// URL with it (kind 4) directly, outside any manager; the item hands the
// received bytes to the document as UTF-8 (a script's document takes them
// to the UI thread first) and then marks itself loaded, whatever the parse
// gave, so that the document reports its own result.
#pragma once

#include "lumbase/dom/Cy_DomDocument.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"

class Cy_XMLDocResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    Cy_XMLDocResourceItem();
    ~Cy_XMLDocResourceItem() override;
    const char* GetTypeName() const override;

    // Drops the waiting responses and the document.
    void OnDestroy() override;
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;

    Cy_ObjectPtrT<Cy_DomDocument> GetDocument() const;
    void SetDocument(Cy_DomDocument* document);

private:
    mutable Cy_CriticalSection m_fieldLock;
    Cy_ObjectPtrT<Cy_DomDocument> m_document;
};
