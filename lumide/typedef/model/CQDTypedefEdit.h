// The type-definition editor as a model: the lock taken on opening and
// the read-only state it decides, the scratch document the tabs hang new
// elements on, the OK road that applies every tab to the document and
// tells the IDE, Cancel, and the recovery tick.
//
// The OK road, in its order (each step only when the one before went on):
//   1. the recorded renames cleared;
//   2. the lock released; read-only: closed, nothing applied;
//   3. the tree's redraw off (back on, whatever follows);
//   4. Components and Services required, every resource with a file,
//      Update added when missing; the document's text before;
//   5. modules, objects and component info (a changed list rebuilds the
//      toolbar and toolbox), services, update;
//   6. the file written in UTF-8;
//   7. source control refreshed, renames run, the recovery copy written;
//   8. generation queued and run when the text changed.
// Whenever the editor stays open after the second stage the lock is taken
// again, so the file stays guarded for as long as the editor may still
// write it. The refusals of stage 4 come before anything is applied.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/typedef/model/CQDTDModules.h"
#include "lumide/typedef/model/CQDTDObjects.h"
#include "lumide/typedef/model/CQDTDServices.h"
#include "lumide/typedef/model/CQDTDUpdate.h"

#include <string>

class TypedefHost;

class CQDTypedefEdit {
public:
    enum : int { kStaysOpen = 0, kClosedOk = 1, kClosedCancel = 2 };

    // document: the type-definition file item's document, at path; either
    // may be missing (OK then does nothing).
    CQDTypedefEdit(TypedefHost& host, Cy_XmlDoc* document, std::string path);

    // Reads the OS and device catalogue, loads the four tabs and takes the
    // lock.
    void Open();
    bool IsReadOnly() const { return m_readOnly; }
    // The window's caption.
    std::string Title() const;

    // The IDE the editor and its add dialogs ask.
    TypedefHost& Host() { return m_host; }
    CQDTDModules& Modules() { return m_modules; }
    CQDTDObjects& Objects() { return m_objects; }
    CQDTDServices& Services() { return m_services; }
    CQDTDUpdate& Update() { return m_update; }
    // Where the tabs keep the elements of rows added before OK.
    Cy_XmlNode ScratchRoot() const { return Cy_XmlNode(m_scratch.GetRootNode()); }

    void AddPrefixRename(const std::string& oldId, const std::string& newId);
    void AddTagRename(const std::string& oldId, const std::string& newId);

    int OnOk();
    int OnCancel();
    void OnRecoveryTick();

private:
    int StayOpen();
    int RunOk();

    TypedefHost& m_host;
    Cy_XmlDoc* m_document;
    std::string m_path;
    CQDTDModules m_modules;
    Cy_XmlDoc m_scratch;
    CQDTDObjects m_objects;
    CQDTDServices m_services;
    CQDTDUpdate m_update;
    bool m_readOnly = false;
};
