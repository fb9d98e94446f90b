// The resource item of a file upload or download. The communication manager
// reads two things of it: the owner object, whose transfers it can cancel
// together, and the open file a download writes into. It is a resource item
// like any other, so that the platform global's multipart operations, which
// take one, and the communication manager, which looks for this kind, meet
// on the same object.
#pragma once

#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"

class Cy_File;

class Cy_CommonResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    // Neither is counted or owned; both null until the item's user sets them.
    void SetOwnerObject(Cy_Object* owner) { m_owner = owner; }
    Cy_Object* GetOwnerObject() const { return m_owner; }
    void SetDownloadFile(Cy_File* file) { m_downloadFile = file; }
    Cy_File* GetDownloadFile() const { return m_downloadFile; }

private:
    Cy_Object* m_owner = nullptr;
    Cy_File* m_downloadFile = nullptr;
};
