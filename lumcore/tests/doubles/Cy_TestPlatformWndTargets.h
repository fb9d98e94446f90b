// Doubles for what the platform window drives: an application layer, a
// form, a frame, a transaction's dataset resource item and a script object.
// Each writes one line per call into a log the test shares between them,
// so a test reads what the window did, and in which order, from one place.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Cy_TestLog = std::vector<std::string>;

// Plays the application layer for the window: questions are answered from the public fields a test
// sets beforehand, and most requests leave a line in the log. The form, tray and log pointers are
// borrowed, so the test must keep those objects alive as long as the host may use them. The log
// has no lock, so calls must not overlap between threads.
class Cy_TestPlatformWndHost : public Cy_PlatformWndHost {
public:
    explicit Cy_TestPlatformWndHost(Cy_TestLog* log) : m_log(log) {}

    int HasApplicationObject() override { return hasApplication; }
    std::vector<Cy_Object*> GetTrayObjects() override { return trays; }
    void ShowDialog(int kind, const Cy_XString& message, const Cy_XString& title, Cy_Object*,
                    const Cy_XString& type, int32_t extra, Cy_Variant& result) override
    {
        m_log->push_back("dialog " + std::to_string(kind) + " " + message.GetString() + "|" + title.GetString() +
                         "|" + type.GetString() + "|" + std::to_string(extra));
        // No dialog opens; the preset answer comes back at once. Kind 1 with message "Hi", title
        // "T", type "q" and extra 0 logs "dialog 1 Hi|T|q|0".
        result = Cy_Variant(dialogAnswer);
    }
    void OnCopyData(Cy_Object*, const std::u16string& text, int32_t value) override
    {
        // The log line carries only the number; the UTF-16 text is kept here for the test to
        // compare.
        copiedText = text;
        m_log->push_back("copydata " + std::to_string(value));
    }
    void FireExitEvent() override { m_log->push_back("onexit"); }
    void FireDuplicateExecutionEvent() override { m_log->push_back("onduplicateexcution"); }
    UINT GetRegisterMessage() override { return registerMessage; }
    int FindBaseForm(Cy_FormBase* form) override { return form == baseForm ? 1 : 0; }
    void ReplaceBaseForm(Cy_FormBase* oldForm, Cy_FormBase* newForm) override
    {
        // Only the registered base form is exchanged. For any other old form nothing changes and
        // no line is written, so a missing line shows that the form did not match.
        if (oldForm == baseForm) {
            baseForm = newForm;
            m_log->push_back("replace base form");
        }
    }
    int TransUrlIntoFullUrl(const Cy_XString& url, const Cy_XString& base, Cy_XString& out) override
    {
        out = Cy_XString("http://h/");
        out += url;
        m_log->push_back(std::string("resolve ") + url.GetString() + " against '" + base.GetString() + "'");
        return 0;
    }
    Cy_FormBase* CreateFormFromUrl(const Cy_XString& fullUrl, Cy_FormBase*) override
    {
        // Logged before the factory is checked, so an attempt that yields no form is recorded too.
        m_log->push_back(std::string("create ") + fullUrl.GetString());
        if (!makeForm)
            return nullptr;
        Cy_FormBase* form = makeForm();
        // The form is handed out with a reference taken for the caller, who has to release it. The
        // factory must not return null, since its result is used unchecked.
        form->AddRef();
        return form;
    }

    // The null test keeps a null form from matching a popupOpener that was not set.
    int HasPopupFrame(Cy_FormBase* form) override { return form && form == popupOpener ? 1 : 0; }
    void UpdateOpenFrameList(Cy_FormBase*) override { m_log->push_back("update open frames"); }
    int GetOpenFrameCount() override { return openFrames; }
    void OpenContextMenu(Cy_FormBase*, int x, int y) override
    {
        m_log->push_back("context menu " + std::to_string(x) + "," + std::to_string(y));
    }

    int hasApplication = 1;
    Cy_FormBase* popupOpener = nullptr;
    int openFrames = 1;
    std::vector<Cy_Object*> trays;
    int32_t dialogAnswer = 1;
    std::u16string copiedText;
    UINT registerMessage = 0;
    Cy_FormBase* baseForm = nullptr;
    // Left empty, it makes CreateFormFromUrl answer null, which is how a test plays a failed
    // creation.
    std::function<Cy_FormBase*()> makeForm;

private:
    Cy_TestLog* m_log;
};

// A form that does no loading of its own: it logs each request under its name, so lines of several
// forms in one log can be told apart, and answers from its public fields. Frames are held as plain
// pointers without a reference.
class Cy_TestForm : public Cy_FormBase {
public:
    Cy_TestForm(std::string name, Cy_TestLog* log) : m_name(std::move(name)), m_log(log) {}
    ~Cy_TestForm() override
    {
        // Tells a test that the object was really freed, as opposed to the "destroy" line, which
        // records only the OnDestroy call. The flag must outlive the form.
        if (destroyedFlag)
            *destroyedFlag = true;
    }

    // Level 0 is the direct owner; every other level gives outerFrame.
    Cy_FrameBase* GetOwnerFrame(int level) override { return level == 0 ? ownerFrame : outerFrame; }
    void SetOwnerFrame(Cy_FrameBase* frame) override
    {
        ownerFrame = frame;
        Log(frame ? "set owner frame" : "set no owner frame");
    }
    Cy_XString GetFormUrl() const override { return url; }
    int32_t LoadFormByUrl(int flag) override
    {
        Log("load form by url " + std::to_string(flag));
        return 0;
    }
    int32_t LoadUrl(const Cy_XString& address, Cy_Object* parent, int a, int b, int c) override
    {
        // The three numbers are written without separators: 1, 0, 1 with a parent logs "load url u
        // parent 101", and without one "load url u 101".
        Log(std::string("load url ") + address.GetString() + (parent ? " parent " : " ") + std::to_string(a) +
            std::to_string(b) + std::to_string(c));
        // The address is taken over only when the load succeeds, so after a non-zero loadAnswer
        // GetFormUrl still gives the previous one.
        if (loadAnswer == 0)
            url = address;
        return loadAnswer;
    }
    int32_t ReloadFromDocument(const Cy_XString& address, Cy_Object* document) override
    {
        Log(std::string("reload from document ") + address.GetString() + (document ? " with document" : ""));
        return 0;
    }
    void LoadCompleted(const Cy_XString& address) override { Log(std::string("load completed ") + address.GetString()); }
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override
    {
        Log(std::string("add variable ") + name.GetString() + "=" + value.ToString().GetString());
        return 0;
    }
    // Only asked whether there is one; never used.
    Cy_ClassObjectBase* GetClassObjectBase() const override
    {
        return hasClassObject ? reinterpret_cast<Cy_ClassObjectBase*>(const_cast<Cy_TestForm*>(this)) : nullptr;
    }

    const std::string& Name() const { return m_name; }

    Cy_XString url;
    Cy_FrameBase* ownerFrame = nullptr;
    Cy_FrameBase* outerFrame = nullptr;
    int32_t loadAnswer = 0;
    bool hasClassObject = true;
    bool* destroyedFlag = nullptr;

protected:
    // Logs in place of the base class's OnDestroy, which is not called.
    void OnDestroy() override { Log("destroy"); }
    void Log(const std::string& line) { m_log->push_back(m_name + ": " + line); }

    std::string m_name;
    Cy_TestLog* m_log;
};

// Records what is asked of a frame without doing it: forms are not kept, nothing is closed, and
// the calls that return a code report 0. Forms and frames passed in appear in the lines by the
// names their doubles were given.
class Cy_TestFrame : public Cy_FrameBase {
public:
    Cy_TestFrame(std::string name, Cy_TestLog* log) : m_name(std::move(name)), m_log(log) {}

    int32_t SetMainForm(Cy_FormBase* form) override
    {
        Log(std::string("set main form ") + NameOf(form));
        return 0;
    }
    int32_t DeleteFrame(const Cy_FrameBase* frame) override
    {
        // NameOf takes a non-const object, hence the cast; the frame is only read.
        Log(std::string("delete frame ") + NameOf(const_cast<Cy_FrameBase*>(frame)));
        return 0;
    }
    int32_t CloseForm(Cy_FormBase* form) override
    {
        Log(std::string("close form ") + NameOf(form));
        return 0;
    }
    int32_t Close(Cy_Object* object) override
    {
        Log(std::string("close ") + (object ? "with object" : "alone"));
        return 0;
    }
    int32_t OnMakeFrameWindow(Cy_Variant& result, Cy_Variant* value) override
    {
        Log(std::string("make frame window") + (value ? " with value" : ""));
        // The result is 77 whatever value came in, so a test can check that this answer is carried
        // through.
        result = Cy_Variant(int32_t(77));
        return 0;
    }
    void FireCloseEvent2() override { Log("close event"); }
    int32_t CloseFrame() override
    {
        Log("close frame");
        return 0;
    }
    void RecalcPosition4SIP(Cy_Component*, int show) override { Log("recalc sip " + std::to_string(show)); }
    int32_t SetActivate(Cy_FrameBase*) override
    {
        Log("activate");
        return 0;
    }
    void BeginWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override
    {
        Log(std::string("begin wait ") + NameOf(form) + (frame ? " with frame" : ""));
    }
    void EndWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame) override
    {
        Log(std::string("end wait ") + NameOf(form) + (frame ? " with frame" : ""));
    }
    int32_t SetReturnValue(Cy_Variant& value) override
    {
        Log(std::string("return value ") + value.ToString().GetString());
        return 0;
    }
    void ApplyTitleText() override { Log("apply title"); }
    void ApplyStatusText() override { Log("apply status"); }
    int IsActiveFrame() override { return active; }
    Cy_FormBase* GetStatusbar() const override { return statusBar; }
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        // The message must point to a CY_WINDOW_MESSAGE_ARGUMENT, because the cast is unchecked.
        // Setting handled afterwards reports every message as consumed.
        Log("message " + std::to_string(static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message)->code));
        handled = 1;
        return 0;
    }

    // The name a test gave a form or frame double.
    static std::string NameOf(Cy_Object* object)
    {
        // A null object fails both casts and ends as "none", while an object that is neither
        // double ends as "?".
        if (auto* frame = dynamic_cast<Cy_TestFrame*>(object))
            return frame->m_name;
        if (auto* form = dynamic_cast<Cy_TestForm*>(object))
            return form->Name();
        return object ? "?" : "none";
    }

    int active = 0;
    Cy_FormBase* statusBar = nullptr;

protected:
    void OnDestroy() override { Log("destroy"); }

private:
    void Log(const std::string& line) { m_log->push_back(m_name + ": " + line); }

    std::string m_name;
    Cy_TestLog* m_log;
};

// An object of type name "DatasetResourceItem" (or not, when named
// otherwise) that the transaction messages drive.
class Cy_TestTransactionItem : public Cy_Object, public Cy_TransactionItemSink {
public:
    Cy_TestTransactionItem(const char* typeName, Cy_TestLog* log) : m_typeName(typeName), m_log(log) {}
    int IsInstanceOf(const char* name) const override
    {
        // Comparing with the given name first lets a test pass either the type the window looks
        // for or a different one. Only the pointer is stored, so the string must outlive the item.
        return std::strcmp(name, m_typeName) == 0 ? 1 : Cy_Object::IsInstanceOf(name);
    }
    void FinishTransaction() override { m_log->push_back("finish transaction"); }
    void ProcessChunk(const Cy_Variant* args, int argc) override
    {
        // The first argument is read without looking at argc, so at least one is required. Two
        // arguments starting with "a" log "process chunk 2 a".
        m_log->push_back("process chunk " + std::to_string(argc) + " " + args[0].ToString().GetString());
    }
    void EndTransaction(const Cy_Variant* args, int argc) override
    {
        // Needs at least one argument as well; the count is logged, but only the first value is.
        m_log->push_back("end transaction " + std::to_string(argc) + " " + args[0].ToString().GetString());
    }

private:
    const char* m_typeName;
    Cy_TestLog* m_log;
};

// A script object: logs the methods called on it by name and the object
// messages it receives, and answers both with its reply.
class Cy_TestScriptObject : public Cy_Object {
public:
    explicit Cy_TestScriptObject(Cy_TestLog* log) : m_log(log) {}
    ~Cy_TestScriptObject() override
    {
        if (destroyedFlag)
            *destroyedFlag = true;
    }
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        std::string line = std::string("call ") + name.GetString() + " " + std::to_string(argc);
        // An argument that refers to this object is written as "self", so a test can see that the
        // object was passed to its own method: f called with itself and 3 logs "call f 2 self 3".
        for (int i = 0; i < argc; ++i)
            line += std::string(" ") + (args[i].ToObject() == this ? "self" : args[i].ToString().GetString());
        m_log->push_back(line);
        result = Cy_Variant(reply);
        return 0;
    }

    // Returned by CallMethod and MessageProc alike; a test may change it between calls.
    int32_t reply = 5;
    bool* destroyedFlag = nullptr;
    // Runs inside the object message, before the object touches itself.
    std::function<void()> onMessage;
    int32_t lastMessage = 0;

protected:
    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        // The reaction may drop references to this object. The member writes that follow need it
        // alive, so whoever sends the message must hold a reference until the call returns.
        if (onMessage)
            onMessage();
        lastMessage = id;  // touches the object after the reaction
        std::string line = "object message " + std::to_string(id) + " " + std::to_string(argc);
        for (int i = 0; i < argc; ++i)
            line += std::string(" ") + args[i].ToString().GetString();
        m_log->push_back(line);
        result = Cy_Variant(reply);
        return 0;
    }

private:
    Cy_TestLog* m_log;
};
