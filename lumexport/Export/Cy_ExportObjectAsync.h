// Cy_ExportObjectAsync: the script class "ExcelExportObject". A script adds
// export items (grids, datasets or dataset XML, Cy_ExportItem) and calls
// exportData() or exportItems(type); the object turns the grid items into
// spreadsheet content one of two ways, by exporttype:
//   EXCEL (0x100): through the spreadsheet application's automation
//     (Cy_ExcelAutomation): each grid is written as an HTML table in
//     pieces, put on the clipboard and pasted into a worksheet; the
//     workbook is then saved, shown or closed.
//   HANCEL (0x400): the first grid item is written as one HTML file, which
//     the program registered for ".cell" or ".nxl" documents then opens.
// The other types run the same frame of steps and write nothing; dataset
// and XML items are counted and reported in the progress, never written.
//
// The export runs inside the script call on the calling (UI) thread: no
// thread, timer or posted message. Progress goes to the main frame's
// status bar or to a small progress frame built from the library's form
// EXPORTPROGRESS_FDL (Cy_ExportProgress).
//
// One class, one declaration; its sections are implemented apart, each in
// its own files:
//   script surface and flow     Export/ (Cy_ExportObjectAsync.cpp,
//                               Cy_ExportObjectRows.cpp, Cy_ExportObjectFlow*.cpp)
//   progress and its window     Export/Cy_ExportObjectProgress*.cpp
//   the HTML writer             Writer/
//   the paste road              Paste/
// A section adds its declarations and members inside its own block only.
#pragma once

#include "lumbase/io/Cy_File.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumexport/Progress/Cy_ExportMessages.h"
#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumsheet/Format/Cy_GridStyleInfo.h"
#include "lumwidgets/Common/Cy_UserVariables.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <memory>

class Cy_CellBand;
class Cy_Cell;
class Cy_Dataset;
class Cy_ExcelAutomation;
class Cy_ExcelExportErrorEventInfo;
class Cy_ExcelExportEventInfo;
class Cy_ExportItem;
class Cy_ExportProgress;
class Cy_FrameBase;
class Cy_Grid;
class Cy_PlatformGlobal;
class Cy_ProgressBar;
class Cy_Window;
class Cy_XmlDoc;
struct Cy_ExportGridWork;

class Cy_ExportObjectAsync : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_ExportObjectAsync, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExportObjectAsync();
    ~Cy_ExportObjectAsync() override;

    // ---- Script surface (Export/) -------------------------------------
    // The accessors with work of their own; the plain texts, numbers and
    // events are read and written by their rows (Cy_ExportObjectRows.cpp).
    int32_t get_activepagename(Cy_Variant& result) const;
    int32_t set_activepagename(const Cy_Variant& value);
    int32_t get_exportopenmode(Cy_Variant& result) const;
    int32_t set_exportopenmode(const Cy_Variant& value);
    int32_t get_exportsavemode(Cy_Variant& result) const;
    int32_t set_exportsavemode(const Cy_Variant& value);
    int32_t get_exportactivemode(Cy_Variant& result) const;
    int32_t set_exportactivemode(const Cy_Variant& value);
    int32_t get_exportasyncmode(Cy_Variant& result) const;
    int32_t set_exportasyncmode(const Cy_Variant& value);
    int32_t get_exporteventtype(Cy_Variant& result) const;
    int32_t set_exporteventtype(const Cy_Variant& value);
    int32_t get_exportuitype(Cy_Variant& result) const;
    int32_t set_exportuitype(const Cy_Variant& value);
    int32_t get_exportsize(Cy_Variant& result) const;
    int32_t set_exportsize(const Cy_Variant& value);
    int32_t get_commdataformat(Cy_Variant& result) const;
    int32_t set_commdataformat(const Cy_Variant& value);

    // Methods, in map order.
    int32_t method_addExportItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getExportItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setExportItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_delExportItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearExportItems(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_countExportItems(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_count(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_exportItems(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_exportData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The event-sink methods, over the object's own events.
    int32_t method_addEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_clearEventHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findEventHandlerLookup(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Object operations.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override { return 0; }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    Cy_Object* GetParentObject() const override { return m_parentObject; }
    void SetParentObject(const Cy_Object* parent) override { m_parentObject = const_cast<Cy_Object*>(parent); }
    Cy_Object* GetRunBaseObject() const override { return m_runBaseObject; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBaseObject = base; }
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    // What the writers, the paste road and the progress read.
    int32_t GetExportType() const { return m_exportType; }
    const Cy_ExportMessages& Messages() const { return m_messages; }
    Cy_ExcelAutomation* Driver() const { return m_driver.get(); }

    // ---- Flow (Export/) -----------------------------------------------
    int32_t Initialise();
    int32_t CreateDriver();
    int32_t ReleaseDriver();
    Cy_PlatformGlobal* FindPlatformGlobal();
    // 0 when the path may be written, -1 when the user refused it.
    int32_t CheckTargetPath(const Cy_XString& path);
    int32_t ExportAll();
    int32_t ExportItemsOfType(int32_t itemType);
    int32_t BeginExport();
    int32_t PrepareExport();
    int32_t OpenOutput();
    int32_t WaitUntilReady(int32_t milliseconds);
    int32_t ExportGridItems();
    int32_t ExportDatasetItems();
    int32_t ExportXmlItems();
    int32_t EndExport();
    int32_t SaveWorkbook();
    int32_t ShowResult();
    int32_t CloseOutput();

    // ---- Progress (Export/Cy_ExportObjectProgress*.cpp) ----------------
    Cy_FrameBase* FindMainFrame();
    int32_t FindStatusProgressBar();
    void ShowAlert(const Cy_XString& text);
    void SetStatusText(const Cy_XString& text);
    void StartProgress();
    void EndProgress();
    // After each item.
    void ItemProgress();
    // After each body record a grid item writes.
    void RecordProgress();
    void ProgressTick();
    void UpdateProgressBar();
    void ShowProcessMessage();
    int32_t ShowReadyMessage();
    void ShowCompleteMessage();
    int32_t OpenProgressWindow();
    void ShowProgressWindow(int32_t visible);
    int32_t CloseProgressWindow();
    // The status bar's text or the progress component's, by exportuitype.
    void ShowProgressText(const Cy_XString& text);
    // OpenProgressWindow's halves: the frame with its form and component,
    // then its size, place and window.
    bool BuildProgressFrame(Cy_XmlDoc* document, Cy_FrameBase* ownerFrame);
    bool PlaceProgressFrame(const Cy_Rect& ownerRect, Cy_Window* ownerWindow);
    // What the progress window is made of while it exists.
    Cy_FrameBase* ProgressFrame() const { return m_progressFrame.Get(); }
    Cy_ExportProgress* ProgressComponent() const { return m_progressComponent.Get(); }
    Cy_Window* ProgressWindow() const { return m_progressWindow; }
    // The progress tests set the counters and modes the flow keeps.
    friend struct Cy_ExportProgressPeer;

    // ---- The HTML writer (Writer/) ---------------------------------------
    void WriteHtmlHead(Cy_Buffer& buffer, const Cy_XString& sheetName);
    void WriteHtmlTail(Cy_Buffer& buffer);
    // The grid's bound dataset's row count, 0 for an item that is not a
    // prepared grid item.
    int32_t ExportGridToFile(Cy_ExportItem* item);
    // The opening both roads share: 0 when the item is not a grid item with
    // a resolved grid, else 1 with work filled.
    int32_t PrepareGridItem(Cy_ExportItem* item, Cy_ExportGridWork& work);
    // PrepareGridItem past the item: work's grid and option values are set;
    // 0 without a grid, else 1.
    int32_t PrepareGridWork(Cy_ExportGridWork& work);
    // The head, summary-on-top, body and summary rows of both roads; the
    // file road (fileMode) writes the start-row and start-column padding.
    void WriteGridRows(Cy_Buffer& buffer, Cy_ExportGridWork& work);
    int32_t WriteBandRow(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work, Cy_CellBand& band,
                         int32_t firstRecord, int32_t lastRecord, int32_t areaMode, int32_t recordRow,
                         Cy_GridStyleInfo& bandStyle, Cy_GridStyleInfo& cellStyle, int32_t bandKind);
    void WriteCell(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work, Cy_Cell& cell,
                   Cy_Cell* parentCell, int32_t firstRecord, int32_t lastRecord, int32_t recordRow, int32_t pivot,
                   Cy_GridStyleInfo& bandStyle, Cy_GridStyleInfo& cellStyle, int32_t isSubCell);
    // 1, or -1 when the file or the clipboard cannot be written; bandKind
    // -1 head, -2 summary, 0 body, -99 the end.
    int32_t FlushChunk(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work, int32_t bandKind);
    int32_t AppendToFile(const Cy_XString& path, const Cy_Buffer& buffer, int32_t opened);
    static Cy_XString MaskToNumberFormat(const Cy_XString& mask, int32_t kind, int32_t escape);
    static Cy_XString EncodeXmlText(const Cy_XString& text);
    static Cy_XString FixEncodedText(const Cy_XString& encoded);
    Cy_XString ResolveImageUrl(const Cy_XString& value);
    // A picture of width x height at (x, y) inside its cell: the VML shape
    // and the image element (the file), or the one the application reads
    // (the clipboard), then a line break per 16.25 px of its height.
    static Cy_XString PictureMarkup(const Cy_XString& url, int32_t x, int32_t y, int32_t width, int32_t height,
                                    int32_t fileMode, int32_t appVersion);
    // A cell's background when its own is transparent: its band's, else
    // the grid's (the summary falls back on the head's); record row -1
    // head, -2 summary, else body.
    Cy_Colorref BandBackground(int32_t recordRow) const;
    // An image cell's content by the item's image mode: its address, an
    // embedded link or the picture.
    Cy_XString ImageContent(Cy_ExportGridWork& work, Cy_Cell& cell, Cy_Cell* parentCell, const Cy_XString& text,
                            int32_t recordRow, int32_t pivot);

    // ---- The paste road (Paste/) -----------------------------------------
    // The grid's bound dataset's row count; 0 for an item that is not a
    // prepared grid item; the failing driver call's negative code, or -1
    // when a piece could not reach the clipboard (the workbook is then
    // closed).
    int32_t ExportGridByAutomation(Cy_ExportItem* item);
    // FlushChunk's clipboard part: 1, or -1 when the clipboard cannot be
    // filled.
    int32_t FlushChunkToClipboard(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work,
                                  int32_t bandKind);
    // 1 when the piece was handed to the clipboard as Unicode text, else 0.
    int32_t PutOnClipboard(const Cy_Buffer& buffer);

private:
    // ---- Script surface and flow members (Export/) ---------------------
    enum { kAddHandler, kSetHandler, kRemoveHandler, kFindHandler };
    int32_t HandlerMethod(int verb, bool byName, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The list of an item type, or null for a type that has none.
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* ListOf(int32_t itemType);
    // The item's index in the list of the type (made on first use), or -1.
    int32_t AppendItem(int32_t itemType, Cy_ExportItem* item);
    int32_t CountItems() const;
    // The export path's program for a ".cell" or ".nxl" document started
    // on outputPath (Cy_ExportObjectFlowResult.cpp).
    void OpenWithRegisteredProgram();
    // OnDestroy's release of the driver and the progress frame.
    void TearDown();
    // OpenOutput's workbook: new ("noopen") or the export file's, opened
    // or made; 1, or 0 with the workbook closed.
    int32_t OpenWorkbookOutput(int32_t openMode);
    // The dataset and XML lists: counted in the progress, never written.
    int32_t ExportListItems(const Cy_ObjectPtrT<Cy_ObjectArrayObject>& list);
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_gridItems;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_datasetItems;
    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_xmlItems;
    std::unique_ptr<Cy_ExcelAutomation> m_driver;
    Cy_File m_spareFile;
    int32_t m_initState = 0;
    Cy_XString m_name;
    Cy_XString m_exportFileName;
    Cy_XString m_activePageName;
    Cy_XString m_exportPassword;
    Cy_Enum m_activeMode;
    Cy_Enum m_asyncMode;
    Cy_Enum m_saveMode;
    Cy_Enum m_openMode;
    Cy_Enum m_eventType;
    Cy_Enum m_uiType;
    Cy_Enum m_exportSize;
    Cy_ExportMessages m_messages;
    Cy_Object* m_parentObject = nullptr;
    Cy_Object* m_runBaseObject = nullptr;
    Cy_PlatformGlobalRef m_platformGlobal;
    // Made with the object, never filled: no step fires the events.
    Cy_ObjectPtrT<Cy_ExcelExportEventInfo> m_successInfo;
    Cy_ObjectPtrT<Cy_ExcelExportErrorEventInfo> m_errorInfo;
    bool m_commCompress = false;
    Cy_XString m_exportUrl;
    int32_t m_commDataFormat = 0;
    Cy_ObjectPtrT<Cy_EventObject> m_onsuccessEvent;
    Cy_ObjectPtrT<Cy_EventObject> m_onprogressEvent;
    Cy_ObjectPtrT<Cy_EventObject> m_onerrorEvent;
    Cy_UserVariables m_variables;

    // ---- State the flow, the writers and the paste road share ---------
    int32_t m_appVersion = 10;
    Cy_File m_outputFile;
    int32_t m_opened = 0;
    int32_t m_fileMode = 0;
    int32_t m_saveAsMode = 0;
    int32_t m_useAutomation = 0;
    int32_t m_itemTotal = 0;
    int32_t m_recordTotal = 0;
    int32_t m_recordsDone = 0;
    int32_t m_itemIndex = 0;
    int32_t m_itemRecordIndex = 0;
    int32_t m_itemRecordTotal = 0;
    int32_t m_startRow = 0;
    int32_t m_pasteRow = 0;
    int32_t m_startColumn = 0;
    int32_t m_headerPart = 0;
    int32_t m_gridReady = 0;
    int32_t m_mergeMode = 0;
    int32_t m_imageMode = 0;
    int32_t m_valueMode = 0;
    int32_t m_exceptStyle = 0;
    int32_t m_exportSizeValue = 0;
    Cy_XString m_pageName = "Export";
    Cy_XString m_sheetName = "Export";
    int32_t m_exportType = 0;
    Cy_XString m_outputPath;
    int32_t m_uiTypeValue = 0;
    int32_t m_eventTypeValue = 3;
    // The grid's own record and, per band, the band's and its cells'.
    Cy_GridStyleInfo m_gridStyle;
    Cy_GridStyleInfo m_headStyles[2];
    Cy_GridStyleInfo m_bodyStyles[2];
    Cy_GridStyleInfo m_summStyles[2];

    // ---- Progress members (Export/Cy_ExportObjectProgress*.cpp) --------
    Cy_ObjectPtrT<Cy_ProgressBar> m_statusProgressBar;
    int32_t m_statusBarSearched = 0;
    int32_t m_savedMin = 0;
    int32_t m_savedMax = 100;
    int32_t m_savedPos = 0;
    Cy_FrameBase* m_mainFrame = nullptr;
    Cy_ObjectPtrT<Cy_FrameBase> m_progressFrame;
    Cy_ObjectPtrT<Cy_ExportProgress> m_progressComponent;
    Cy_Window* m_progressWindow = nullptr;
    int32_t m_tickCounter = 0;

    // ---- Writer members (Writer/) ---------------------------------------
    // The writer's tests set the road's flags through it.
    friend struct Cy_ExportWriterProbe;

    // ---- Paste members (Paste/) -------------------------------------------
    // The worksheet sizes of the grid's columns and rows (by sizeMode:
    // width 0, height 1, both 2); 0 or the failing driver call's code.
    int32_t CopyGridSizes(Cy_ExcelAutomation& driver, Cy_ExportGridWork& work, int32_t sizeMode);
    // The band records' background and gradation entries the bands' own
    // values fill when the records leave them open.
    void FillBandBackgrounds(Cy_Grid& grid);
    // "onlyvalue": the scratch sheet's values from firstRow on into the
    // item's sheet, then the scratch sheet goes.
    void CopyValuesToTarget(Cy_ExcelAutomation& driver, Cy_ExportGridWork& work, int32_t firstRow);
    // The first failed paste of the item being written (-1 when the
    // clipboard could not be filled, else the driver's code), 0 while none:
    // later pieces are dropped and the item answers it.
    int32_t m_pasteFailure = 0;
};
