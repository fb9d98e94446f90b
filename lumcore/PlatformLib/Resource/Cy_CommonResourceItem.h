// The resource item through which the script HTTP object receives the
// events of its multipart uploads and downloads. The communication manager
// reads two things of it: the owner object, whose transfers it can cancel
// together, and the open file a download writes into. This is the part of
// the item those transfers need; the load events it forwards to its
// delegate come with the transaction responses.
#pragma once

#include "lumbase/object/Cy_Object.h"

class Cy_File;

class Cy_CommonResourceItem : public Cy_Object {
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
