// Data-file items that start from a new document (CQDDataFileItem.h).
#include "lumide/options/CQDDataFileItem.h"

#include "lumbase/xml/Cy_XmlNode.h"

// Builds an empty document in memory and makes it the item's content, without writing to disk. The
// document is complete before the old file object is deleted, so a failure returns 0 with the item
// unchanged.
int CQDDataFileItem::StartNewDocument(const Cy_XString& path, const char* rootName)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->CreateLibXml2() || !document->GetRootNode())
        return 0;
    Cy_XmlNode(document->GetRootNode()).SetName(Cy_XString(rootName));
    delete m_file;
    m_file = new CTiFile;
    m_file->SetPath(path);
    m_document = document;
    SetNode(document->GetRootNode());
    return 1;
}
