// The canvas's frame sites as a test sets them: one slot an answer, the
// answer of none while a slot is empty. A scene keeps one and makes its
// canvases and views over Sites(), so a test sets only what it watches.
#pragma once

#include "lumide/core/CanvasSites.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// Turns five virtual interfaces into one set of assignable functions: an override checks its
// std::function member, hands the call on when the member is filled, and otherwise gives a fixed
// fallback. The check is made at call time, so a slot filled, replaced or cleared after a view was
// built counts from the next call on. Fallbacks are mostly null, zero, false or an empty value,
// but a few differ, such as -1 for an image index, the unchanged url and true for HasRow. The
// object holds no state besides the slots, which are public and start empty.
class CanvasSiteSlots : public lumide::FrameShellSite,
                        public lumide::ComponentImageSite,
                        public lumide::DesignEngineSite,
                        public lumide::ProjectItemSite,
                        public lumide::PropertyPaneSite {
public:
    // Passes this one object five times, once for each base interface. Canvases built over the
    // result call back into this object, so it has to outlive them; a copy would have slots of its
    // own that those canvases never see.
    lumide::CanvasSites Sites() { return {*this, *this, *this, *this, *this}; }

    // --- FrameShellSite ---
    CAppProfile* Profile() override { return profile ? profile() : nullptr; }
    std::optional<BOOL> RouteCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        // An empty optional means that nobody answered, which differs from an answer of FALSE: a
        // slot returning 0 gives an optional that holds 0. The explicit wrap is needed because
        // BOOL and nullopt have no common type in a conditional.
        return routeCommand ? std::optional<BOOL>(routeCommand(id, code, extra, info)) : std::nullopt;
    }
    HACCEL Accelerators() override { return accelerators ? accelerators() : nullptr; }
    CXTPCommandBars* CommandBars() override { return commandBars ? commandBars() : nullptr; }
    void SetStatusText(int pane, const Cy_XString& text) override
    {
        if (setStatusText)
            setStatusText(pane, text);
    }
    void RefreshFrameTitle() override
    {
        if (refreshFrameTitle)
            refreshFrameTitle();
    }
    int FilterInputWhileDatasetEditing(HWND window, unsigned message) override
    {
        return filterInputWhileDatasetEditing ? filterInputWhileDatasetEditing(window, message) : 0;
    }
    void AddMessage(const Cy_XString& line) override
    {
        if (addMessage)
            addMessage(line);
    }
    bool EditEllipticalArc(std::array<int, 5>& values) override
    {
        // The && keeps an empty slot from being called, which would throw std::bad_function_call.
        // The array is passed by reference, so the slot edits it in place; with no slot the values
        // stay as they were and the result is false.
        return editEllipticalArc && editEllipticalArc(values);
    }
    HWND QueryPane() override { return queryPane ? queryPane() : nullptr; }
    HWND DatasetPane() override { return datasetPane ? datasetPane() : nullptr; }
    void RefreshDatasetPane(int show, int clear) override
    {
        if (refreshDatasetPane)
            refreshDatasetPane(show, clear);
    }

    // --- ComponentImageSite ---
    int ImageIndexOfCommand(int command) override { return imageIndexOfCommand ? imageIndexOfCommand(command) : -1; }
    int ImageIndexOfClass(const char* className) override
    {
        // The fallback is -1 because 0 is a valid image index.
        return imageIndexOfClass ? imageIndexOfClass(className) : -1;
    }
    CImageList* ImageList(int index) override { return imageList ? imageList(index) : nullptr; }

    // --- DesignEngineSite ---
    Cy_PlatformGlobal* PlatformGlobal(const Cy_XString& screen) override
    {
        return platformGlobal ? platformGlobal(screen) : nullptr;
    }
    Cy_PlatformEventHandler* EventHandler() override { return eventHandler ? eventHandler() : nullptr; }
    std::optional<int> ConfirmUpgrade(CTiFDLItem* item) override
    {
        // A slot that returns 0 still counts as an answer; only an empty slot gives nullopt.
        return confirmUpgrade ? std::optional<int>(confirmUpgrade(item)) : std::nullopt;
    }
    Cy_XString ResolveServiceUrl(const Cy_XString& url) override
    {
        // Without a slot the url comes back unchanged, not empty, so a caller still has an address
        // to work with.
        return resolveServiceUrl ? resolveServiceUrl(url) : url;
    }
    void LoadStageDone() override
    {
        if (loadStageDone)
            loadStageDone();
    }

    // --- ProjectItemSite ---
    CTiObject* CurrentApplication() override { return currentApplication ? currentApplication() : nullptr; }
    void RebuildFormItem(CTiFDLItem* item) override
    {
        if (rebuildFormItem)
            rebuildFormItem(item);
    }
    std::optional<HTREEITEM> AddProjectItem(const char* text, _xmlNode* element, int type, HTREEITEM folder) override
    {
        // A null handle from the slot is still an answer, an optional holding null; nullopt is
        // kept for the case where no slot is set.
        return addProjectItem ? std::optional<HTREEITEM>(addProjectItem(text, element, type, folder)) : std::nullopt;
    }
    bool DeleteProjectItem(HTREEITEM item) override
    {
        if (!deleteProjectItem)
            return false;
        deleteProjectItem(item);
        // The slot returns nothing, so true says only that a slot ran, not that the item was
        // really removed.
        return true;
    }
    void AddPropertyObject(const std::string& path, Cy_Object* object) override
    {
        if (addPropertyObject)
            addPropertyObject(path, object);
    }

    // --- PropertyPaneSite ---
    Cy_XString PseudoState() override { return pseudoState ? pseudoState() : Cy_XString(); }
    bool InitValueMode() override { return initValueMode && initValueMode(); }
    void RefreshRow(const char* row) override
    {
        if (refreshRow)
            refreshRow(row);
    }
    // The view is dropped here, so a slot that needs to know which view asked has to capture it.
    void ShowItem(FormCtrlView*, CTiObject* item) override
    {
        if (showItem)
            showItem(item);
    }
    std::optional<int> Ask(const Cy_XString& text, const Cy_XString& caption, UINT type) override
    {
        // The slot's number is passed on as it is: IDCANCEL arrives as an optional holding 2,
        // while nullopt means that no question was put.
        return ask ? std::optional<int>(ask(text, caption, type)) : std::nullopt;
    }
    void SetRowReadOnly(const char* row, int readOnly) override
    {
        if (setRowReadOnly)
            setRowReadOnly(row, readOnly);
    }
    // Inverted compared with InitValueMode: an empty slot reports every row as present, so a test
    // sets this one only to make rows missing.
    bool HasRow(const char* row) override { return !hasRow || hasRow(row); }
    void MarkRow(const char* row, int set) override
    {
        if (markRow)
            markRow(row, set);
    }
    void ColorRow(const char* row, int layoutValue) override
    {
        if (colorRow)
            colorRow(row, layoutValue);
    }
    void ShowRowValue(const char* row, const Cy_XString& value) override
    {
        // With only refreshRow set, a shown value still reaches the test as a refresh of that row,
        // though the value itself is lost. With both set, only showRowValue is called.
        if (showRowValue)
            showRowValue(row, value);
        else
            RefreshRow(row);
    }
    Cy_XString RowDefault(const char* row) override { return rowDefault ? rowDefault(row) : Cy_XString(); }
    void AttachQuery(CTiObject* item) override
    {
        if (attachQuery)
            attachQuery(item);
    }

    // Whatever a slot captures has to live as long as the slot can be called. A slot must not
    // reassign itself while it runs, since that would destroy the function being executed.
    std::function<CAppProfile*()> profile;
    // The plain BOOL leaves no way to decline a single command: once this is set, every routed
    // command counts as answered, with FALSE too.
    std::function<BOOL(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)> routeCommand;
    std::function<HACCEL()> accelerators;
    std::function<CXTPCommandBars*()> commandBars;
    std::function<void(int pane, const Cy_XString& text)> setStatusText;
    std::function<void()> refreshFrameTitle;
    std::function<int(HWND window, unsigned message)> filterInputWhileDatasetEditing;
    std::function<void(const Cy_XString& line)> addMessage;
    // The slot has to write its results into values before it returns true, as in {30, 20, 45, 1,
    // 0}.
    std::function<bool(std::array<int, 5>& values)> editEllipticalArc;
    std::function<HWND()> queryPane;
    std::function<HWND()> datasetPane;
    std::function<void(int show, int clear)> refreshDatasetPane;
    std::function<int(int command)> imageIndexOfCommand;
    std::function<int(const char* className)> imageIndexOfClass;
    std::function<CImageList*(int index)> imageList;
    std::function<Cy_PlatformGlobal*(const Cy_XString& screen)> platformGlobal;
    std::function<Cy_PlatformEventHandler*()> eventHandler;
    std::function<int(CTiFDLItem* item)> confirmUpgrade;
    std::function<Cy_XString(const Cy_XString& url)> resolveServiceUrl;
    std::function<void()> loadStageDone;
    std::function<CTiObject*()> currentApplication;
    std::function<void(CTiFDLItem* item)> rebuildFormItem;
    std::function<HTREEITEM(const char* text, _xmlNode* element, int type, HTREEITEM folder)> addProjectItem;
    std::function<void(HTREEITEM item)> deleteProjectItem;
    std::function<void(const std::string& path, Cy_Object* object)> addPropertyObject;
    std::function<Cy_XString()> pseudoState;
    std::function<bool()> initValueMode;
    std::function<void(const char* row)> refreshRow;
    std::function<void(CTiObject* item)> showItem;
    std::function<int(const Cy_XString& text, const Cy_XString& caption, UINT type)> ask;
    std::function<void(const char* row, int readOnly)> setRowReadOnly;
    std::function<bool(const char* row)> hasRow;
    std::function<void(const char* row, int set)> markRow;
    std::function<void(const char* row, int layoutValue)> colorRow;
    std::function<void(const char* row, const Cy_XString& value)> showRowValue;
    std::function<Cy_XString(const char* row)> rowDefault;
    std::function<void(CTiObject* item)> attachQuery;
};
