// Cy_FileDownload: the script class "FileDownload", a label that saves a
// file from the server. A click on it (or the script method download)
// asks the user where to save, in a save dialog that suggests the URL's
// file name and its extension, and receives the URL into the chosen file
// through an HTTP object of its own, synchronously: the method returns once
// the file is written or the transfer failed. The end of the transfer is
// told through onsuccess or onerror.
//
// It looks and behaves like the label, with two differences: a press takes
// the focus, and the text is drawn in one call in the client rectangle
// (no padding of its own), the style read for the focused, mouse-over or
// disabled look.
#pragma once

#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/File/Cy_FileTransferCore.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_HttpObject;

class Cy_FileDownload : public Cy_FileTransferCore<Cy_Static> {
    CY_DECLARE_WIDGET_CLASS(Cy_FileDownload, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_FileDownload();
    ~Cy_FileDownload() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------
    // Makes the transfer object, then finishes as the label does.
    int32_t OnCreated() override;
    void OnDestroy() override;

    // --- input and painting (Cy_FileDownloadView.cpp) -----------------------------------
    // The label's press, which also takes the focus.
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A release over the component after a press is a click: onclick, then
    // the download.
    int32_t OnPushStateChange(void* info) override;
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- the transfer --------------------------------------------------------------------
    // The transfer object's onsuccess: onsuccess or onerror of the
    // component by the load result's code.
    virtual int32_t OnTransferCompleted(const Cy_Object* sender, Cy_Object* info);
    // download([strUrl]): the save dialog, then the synchronous download;
    // the result is true once the file is written. Always 0.
    int32_t method_download(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_XString downloadUrl;
    Cy_XString downloadFileName;
    Cy_ObjectPtrT<Cy_EventObject> onsuccess;
    Cy_ObjectPtrT<Cy_EventObject> onerror;
};
