// The design form's sites in the tests' scenes, in one recorder: each
// answer a test sets, else the answer of none. Sites() hands them to a
// form or canvas as it is made.
#pragma once

#include "lumide/core/DesignFormSites.h"

#include <functional>
#include <optional>
#include <string>

// Stands in for the frame, the resources and the panes that a design form asks or notifies. Each
// override looks at its function slot at the moment of the call: a filled slot decides, and an
// empty one gives a fixed neutral answer such as false, null or doing nothing. Tests can therefore
// fill, change or clear a slot after the form has been made. A slot often captures a test's local
// variables by reference, so it must not be called after those are gone.
class SceneDesignFormSites : public lumide::DesignFormFrameSite,
                             public lumide::DesignResourceSite,
                             public lumide::DesignFormPaneSite {
public:
    // The same object serves as all three sites, so it has to outlive whatever keeps the result.
    lumide::DesignFormSites Sites() { return lumide::DesignFormSites{*this, *this, *this}; }

    // --- DesignFormFrameSite ---
    bool IsResizeDialog(HWND window) override { return isResizeDialog && isResizeDialog(window); }
    bool IsInvisiblePaneDialog(HWND window) override { return isInvisiblePaneDialog && isInvisiblePaneDialog(window); }
    bool IsFormItemDialog(HWND window) override { return isFormItemDialog && isFormItemDialog(window); }
    HWND MainWindow() override { return mainWindow ? mainWindow() : nullptr; }
    void SetStatusText(int pane, const std::string& text) override
    {
        if (setStatusText)
            setStatusText(pane, text);
    }
    bool FilterInputWhileDatasetEditing(unsigned message) override
    {
        return filterInputWhileDatasetEditing && filterInputWhileDatasetEditing(message);
    }
    void RunCommand(unsigned command) override
    {
        if (runCommand)
            runCommand(command);
    }
    void FocusMenuBar() override
    {
        if (focusMenuBar)
            focusMenuBar();
    }
    void AddMessage(const std::string& line) override
    {
        if (addMessage)
            addMessage(line);
    }
    // Unlike the other yes-or-no questions, an empty slot answers true here: the prompt counts as
    // accepted and the interval stays as the caller passed it.
    bool AskDistributeInterval(const char* caption, int& interval) override
    {
        return !distributeIntervalPrompt || distributeIntervalPrompt(caption, interval);
    }
    // --- DesignResourceSite ---
    bool ComponentInfo(const char* className, const char* attribute, std::string& out) override
    {
        return componentInfo && componentInfo(className, attribute, out);
    }
    // An empty optional means that nobody answered, while an optional holding false means that the
    // slot was asked and did not find the resource.
    std::optional<bool> FindResource(int id, std::string& bytes) override
    {
        return findResource ? std::optional<bool>(findResource(id, bytes)) : std::nullopt;
    }
    // A null cursor from a filled slot is still an answer and differs from the empty optional.
    std::optional<HCURSOR> ProgramCursor(int id) override
    {
        return programCursor ? std::optional<HCURSOR>(programCursor(id)) : std::nullopt;
    }
    // Here too a test can answer with a null global, which is not the same as giving no answer.
    std::optional<Cy_PlatformGlobal*> DefaultGlobal() override
    {
        return defaultGlobal ? std::optional<Cy_PlatformGlobal*>(defaultGlobal()) : std::nullopt;
    }
    // Without an optional, an empty slot and one returning null look alike to the caller.
    Cy_PlatformGlobal* ProjectGlobal() override { return projectGlobal ? projectGlobal() : nullptr; }
    // --- DesignFormPaneSite ---
    void ClearProperties() override
    {
        if (clearProperties)
            clearProperties();
    }
    void RefreshLayoutProperties() override
    {
        if (refreshLayoutProperties)
            refreshLayoutProperties();
    }
    // False when unset, so a test that expects a refresh depending on this answer has to fill the
    // slot first.
    bool PropertyPaneShows(CTiObject* item) override { return propertyPaneShows && propertyPaneShows(item); }
    void RefreshPropertyRow(const char* row) override
    {
        if (refreshPropertyRow)
            refreshPropertyRow(row);
    }
    void DatasetContentsRestored(CTiObject* item) override
    {
        if (datasetContentsRestored)
            datasetContentsRestored(item);
    }

    // The slots start empty. Calling an empty std::function throws, which is why the overrides
    // test them first.
    std::function<bool(HWND)> isResizeDialog;
    std::function<bool(HWND)> isInvisiblePaneDialog;
    std::function<bool(HWND)> isFormItemDialog;
    std::function<HWND()> mainWindow;
    std::function<void(int pane, const std::string& text)> setStatusText;
    std::function<bool(unsigned message)> filterInputWhileDatasetEditing;
    std::function<void(unsigned command)> runCommand;
    std::function<void()> focusMenuBar;
    std::function<void(const std::string& line)> addMessage;
    std::function<bool(const char* caption, int& interval)> distributeIntervalPrompt;
    std::function<bool(const char* className, const char* attribute, std::string& out)> componentInfo;
    std::function<bool(int id, std::string& bytes)> findResource;
    std::function<HCURSOR(int id)> programCursor;
    std::function<Cy_PlatformGlobal*()> defaultGlobal;
    std::function<Cy_PlatformGlobal*()> projectGlobal;
    std::function<void()> clearProperties;
    std::function<void()> refreshLayoutProperties;
    std::function<bool(CTiObject* item)> propertyPaneShows;
    std::function<void(const char* row)> refreshPropertyRow;
    std::function<void(CTiObject* item)> datasetContentsRestored;
};
