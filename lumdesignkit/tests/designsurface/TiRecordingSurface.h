// The host of the design surface in the tests: a surface class as the IDE
// derives one, which logs every hook call with its arguments ("OnZOrderChanged
// btn00 3"), answers GetHandledWndClientRect with the design window's
// client rectangle and IsKeyPressed from the keyboard state, and serves
// the pictures a test hands it to LoadMFCResourceImage. Its type name is
// "PIDFormBase" unless a test makes it the IDE's "QdForm".
//
// TiSurfaceScene is the rest of the host: a platform global in design mode
// with the component libraries registered, and a parent window that
// records the messages 2227-2231 the surface sends it.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "platform/module/Module.h"
#include "tests/TiRecordingWindow.h"

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

class Cy_PlatformGlobal;

namespace TiRecordingSurfaceDetail {

inline std::string Arg(const Cy_Painter&) { return "painter"; }
inline std::string Arg(const Cy_XString& text) { return '"' + std::string(text.GetString() ? text.GetString() : "") + '"'; }
inline std::string Arg(const Cy_Point& p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
inline std::string Arg(const Cy_Object* object)
{
    return object ? std::string(object->GetName() ? object->GetName() : "?") : "null";
}
inline std::string Arg(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}
inline std::string Arg(const void* pointer) { return pointer ? "ptr" : "null"; }
template <class T>
std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, std::string> Arg(T value)
{
    std::ostringstream out;
    if constexpr (std::is_enum_v<T>)
        out << static_cast<long long>(value);
    else
        out << value;
    return out.str();
}

}  // namespace TiRecordingSurfaceDetail

class TiRecordingSurface : public Cy_PIDFormBase {
public:
    // One logged line, kept when the statement ends.
    class Line {
    public:
        explicit Line(std::vector<std::string>& log) : m_log(log) {}
        ~Line() { m_log.push_back(m_text.str()); }
        template <class T>
        Line& operator<<(const T& value)
        {
            m_text << value;
            return *this;
        }

    private:
        std::vector<std::string>& m_log;
        std::ostringstream m_text;
    };

    const char* GetTypeName() const override { return m_typeName.c_str(); }
    int IsInstanceOf(const char* name) const override
    {
        return (name && m_typeName == name) || Cy_PIDFormBase::IsInstanceOf(name);
    }
    int IsInstanceOf(uintptr_t code) const override { return Cy_PIDFormBase::IsInstanceOf(code); }

    int Init(HWND parent, _CYPIDLAYOUTKIND kind, int x, int y, int width, int height, int a, int b, int c,
             int d) override
    {
        Log() << "Init";
        return Cy_PIDFormBase::Init(parent, kind, x, y, width, height, a, b, c, d);
    }
    Cy_ImageLoadInfoList* LoadMFCResourceImage(int id) override
    {
        Log() << "LoadMFCResourceImage " << id;
        auto found = m_pictures.find(id);
        return found == m_pictures.end() ? nullptr : found->second;
    }
    int IsKeyPressed(unsigned int virtualKey) override;
    void Redraw(int kind) override
    {
        Log() << "Redraw " << kind;
        Cy_PIDFormBase::Redraw(kind);
    }
    int GetHandledWndClientRect(Cy_Rect& out) override;

    // The lines logged whose text starts with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const;
    size_t Count(const std::string& prefix) const { return Calls(prefix).size(); }
    // Opened for the surface's protected members.
    using Cy_PIDFormBase::MouseTrackerArea;
    using Cy_PIDFormBase::ResizeFormBaseWindow;
    using Cy_PIDFormBase::SetInvalidateComp;
    using Cy_PIDFormBase::SetOrder;
    Cy_Rect& RubberBand() { return m_rcRubberBand; }
    // A step overlay of the test's own in place of the surface's.
    void SetStepLayout(Cy_StepLayout* steps) { m_pStepLayout = steps; }
    int& MouseTrackerMode() { return m_nMouseTrackerMode; }

    std::vector<std::string> m_log;
    std::map<int, Cy_ImageLoadInfoList*> m_pictures;
    std::string m_typeName = "PIDFormBase";
    int m_answerClientRect = 1;
    // What IsGraphicpathComp answers; -1 leaves it to the surface.
    int m_answerGraphicpath = -1;
    // The ids whose deletion the host vetoes.
    std::set<std::string> m_keep;
    // The ids GetFixedResize answers 1 for.
    std::set<std::string> m_fixed;
    // What PtInFormWindow answers; -1 leaves it to the surface.
    int m_answerPtInFormWindow = -1;
    // The components HasBoundSimpleBind answers 1 for.
    std::set<std::string> m_simpleBound;

private:
    Line Log() { return Line(m_log); }
    template <class T>
    static std::string Arg(const T& value)
    {
        return TiRecordingSurfaceDetail::Arg(value);
    }

public:
    long OnDrawBase(Cy_Painter& painter) override
    {
        Log() << "OnDrawBase" << " " << Arg(painter);
        return Cy_PIDFormBase::OnDrawBase(painter);
    }

    long OnDrawLayoutBack(Cy_Painter& painter, int layer) override
    {
        Log() << "OnDrawLayoutBack" << " " << Arg(painter) << " " << Arg(layer);
        return Cy_PIDFormBase::OnDrawLayoutBack(painter, layer);
    }

    long OnDrawLayout(Cy_Painter& painter, int layer) override
    {
        Log() << "OnDrawLayout" << " " << Arg(painter) << " " << Arg(layer);
        return Cy_PIDFormBase::OnDrawLayout(painter, layer);
    }

    long OnDrawLayoutFront(Cy_Painter& painter, int layer) override
    {
        Log() << "OnDrawLayoutFront" << " " << Arg(painter) << " " << Arg(layer);
        return Cy_PIDFormBase::OnDrawLayoutFront(painter, layer);
    }

    long OnDrawTracker(Cy_Painter& painter) override
    {
        Log() << "OnDrawTracker" << " " << Arg(painter);
        return Cy_PIDFormBase::OnDrawTracker(painter);
    }

    long OnDrawTabOrderView(Cy_Painter& painter) override
    {
        Log() << "OnDrawTabOrderView" << " " << Arg(painter);
        return Cy_PIDFormBase::OnDrawTabOrderView(painter);
    }

    long OnDrawMouseTracker(Cy_Painter& painter) override
    {
        Log() << "OnDrawMouseTracker" << " " << Arg(painter);
        return Cy_PIDFormBase::OnDrawMouseTracker(painter);
    }

    long OnChangeCursor(_CYPIDCURSORTYPE type) override
    {
        Log() << "OnChangeCursor" << " " << Arg(type);
        return Cy_PIDFormBase::OnChangeCursor(type);
    }

    long OnUpdateSelection() override
    {
        Log() << "OnUpdateSelection";
        return Cy_PIDFormBase::OnUpdateSelection();
    }

    long OnUpdateInvSelection() override
    {
        Log() << "OnUpdateInvSelection";
        return Cy_PIDFormBase::OnUpdateInvSelection();
    }

    long OnUpdateProperty(Cy_XString name, Cy_XString value) override
    {
        Log() << "OnUpdateProperty" << " " << Arg(name) << " " << Arg(value);
        return Cy_PIDFormBase::OnUpdateProperty(name, value);
    }

    long OnUpdateInvProperty(Cy_XString name) override
    {
        Log() << "OnUpdateInvProperty" << " " << Arg(name);
        return Cy_PIDFormBase::OnUpdateInvProperty(name);
    }

    long OnCreatedComponent(Cy_Object* object, Cy_XmlNode* node) override
    {
        Log() << "OnCreatedComponent" << " " << Arg(object) << " " << Arg(node);
        return Cy_PIDFormBase::OnCreatedComponent(object, node);
    }

    long OnDeletedComponent(Cy_Object* object) override
    {
        Log() << "OnDeletedComponent" << " " << Arg(object);
        if (object && object->GetName() && m_keep.count(object->GetName()))
            return -1;
        return Cy_PIDFormBase::OnDeletedComponent(object);
    }

    long OnDblClkdComponent(Cy_Object* object) override
    {
        Log() << "OnDblClkdComponent" << " " << Arg(object);
        return Cy_PIDFormBase::OnDblClkdComponent(object);
    }

    long OnCreatedInvObject(Cy_Object* object, Cy_XmlNode* node) override
    {
        Log() << "OnCreatedInvObject" << " " << Arg(object) << " " << Arg(node);
        return Cy_PIDFormBase::OnCreatedInvObject(object, node);
    }

    long OnDeletedInvObject(Cy_Object* object) override
    {
        Log() << "OnDeletedInvObject" << " " << Arg(object);
        return Cy_PIDFormBase::OnDeletedInvObject(object);
    }

    long OnDblClkdInvObject(Cy_Object* object) override
    {
        Log() << "OnDblClkdInvObject" << " " << Arg(object);
        return Cy_PIDFormBase::OnDblClkdInvObject(object);
    }

    long OnKeyDown(unsigned int key) override
    {
        Log() << "OnKeyDown" << " " << Arg(key);
        return Cy_PIDFormBase::OnKeyDown(key);
    }

    long OnKeyUp(unsigned int key) override
    {
        Log() << "OnKeyUp" << " " << Arg(key);
        return Cy_PIDFormBase::OnKeyUp(key);
    }

    long OnMouseWheel(unsigned int flags, short delta, Cy_Point point) override
    {
        Log() << "OnMouseWheel" << " " << Arg(flags) << " " << Arg(delta) << " " << Arg(point);
        return Cy_PIDFormBase::OnMouseWheel(flags, delta, point);
    }

    long OnUndoPoint() override
    {
        Log() << "OnUndoPoint";
        return Cy_PIDFormBase::OnUndoPoint();
    }

    long OnPopupMenu(_CYPIDLAYOUTKIND kind, int value) override
    {
        Log() << "OnPopupMenu" << " " << Arg(kind) << " " << Arg(value);
        return Cy_PIDFormBase::OnPopupMenu(kind, value);
    }

    long OnCanceledInsertComp() override
    {
        Log() << "OnCanceledInsertComp";
        return Cy_PIDFormBase::OnCanceledInsertComp();
    }

    long OnCanvasScrollChanged() override
    {
        Log() << "OnCanvasScrollChanged";
        return Cy_PIDFormBase::OnCanvasScrollChanged();
    }

    long OnClickedBindInfo(Cy_Object* object, _CYPIDBINDINFOTYPE type) override
    {
        Log() << "OnClickedBindInfo" << " " << Arg(object) << " " << Arg(type);
        return Cy_PIDFormBase::OnClickedBindInfo(object, type);
    }

    long OnZOrderChanged(Cy_Object* object, _CYPIDORDERTYPE type) override
    {
        Log() << "OnZOrderChanged" << " " << Arg(object) << " " << Arg(type);
        return Cy_PIDFormBase::OnZOrderChanged(object, type);
    }

    void OnMouseMove(Cy_Point point) override
    {
        Log() << "OnMouseMove" << " " << Arg(point);
        Cy_PIDFormBase::OnMouseMove(point);
    }

    void OnResetProperty() override
    {
        Log() << "OnResetProperty";
        Cy_PIDFormBase::OnResetProperty();
    }

    void SetSubLayoutChange(int changing) override
    {
        Log() << "SetSubLayoutChange" << " " << Arg(changing);
        Cy_PIDFormBase::SetSubLayoutChange(changing);
    }

    int CanHandleTracker(Cy_Tracker* tracker, _CYTRCKNODE node) override
    {
        Log() << "CanHandleTracker" << " " << Arg(tracker) << " " << Arg(node);
        return Cy_PIDFormBase::CanHandleTracker(tracker, node);
    }

    Cy_Object* CopyCreateComponent(Cy_Object* source, Cy_Object* parent) override
    {
        Log() << "CopyCreateComponent" << " " << Arg(source) << " " << Arg(parent);
        return Cy_PIDFormBase::CopyCreateComponent(source, parent);
    }

    int CanInsertInto(Cy_Object* object) override
    {
        Log() << "CanInsertInto" << " " << Arg(object);
        return Cy_PIDFormBase::CanInsertInto(object);
    }

    int PtInFormWindow(Cy_Point point) override
    {
        Log() << "PtInFormWindow" << " " << Arg(point);
        return m_answerPtInFormWindow >= 0 ? m_answerPtInFormWindow : Cy_PIDFormBase::PtInFormWindow(point);
    }

    void SetCompProperty(Cy_XString a, Cy_XString b, Cy_XString c, Cy_XString d) override
    {
        Log() << "SetCompProperty" << " " << Arg(a) << " " << Arg(b) << " " << Arg(c) << " " << Arg(d);
        Cy_PIDFormBase::SetCompProperty(a, b, c, d);
    }

    void SetInvContents(Cy_XString contents, Cy_XmlNode* node) override
    {
        Log() << "SetInvContents" << " " << Arg(contents) << " " << Arg(node);
        Cy_PIDFormBase::SetInvContents(contents, node);
    }

    void OnScroll(int bar, unsigned int code, unsigned int position) override
    {
        Log() << "OnScroll" << " " << Arg(bar) << " " << Arg(code) << " " << Arg(position);
        Cy_PIDFormBase::OnScroll(bar, code, position);
    }

    int ForwardSpecialAction(_CYPIDSPECACT action) override
    {
        Log() << "ForwardSpecialAction" << " " << Arg(action);
        return Cy_PIDFormBase::ForwardSpecialAction(action);
    }

    int OnDropDataset(Cy_Object* first, Cy_Object* second) override
    {
        Log() << "OnDropDataset" << " " << Arg(first) << " " << Arg(second);
        return Cy_PIDFormBase::OnDropDataset(first, second);
    }

    int HasBoundSimpleBind(Cy_Object* object) override
    {
        Log() << "HasBoundSimpleBind" << " " << Arg(object);
        if (object && object->GetName() && m_simpleBound.count(object->GetName()))
            return 1;
        return Cy_PIDFormBase::HasBoundSimpleBind(object);
    }

    void SetFocusFormLayout() override
    {
        Log() << "SetFocusFormLayout";
        Cy_PIDFormBase::SetFocusFormLayout();
    }

    void SetFocusInvLayout() override
    {
        Log() << "SetFocusInvLayout";
        Cy_PIDFormBase::SetFocusInvLayout();
    }

    int IsFocusInvLayout() override
    {
        Log() << "IsFocusInvLayout";
        return Cy_PIDFormBase::IsFocusInvLayout();
    }

    int IsFocusFormLayout() override
    {
        Log() << "IsFocusFormLayout";
        return Cy_PIDFormBase::IsFocusFormLayout();
    }

    int IsFocusInplaceEditLayout() override
    {
        Log() << "IsFocusInplaceEditLayout";
        return Cy_PIDFormBase::IsFocusInplaceEditLayout();
    }

    int IsFocusGraphicpathLayout() override
    {
        Log() << "IsFocusGraphicpathLayout";
        return Cy_PIDFormBase::IsFocusGraphicpathLayout();
    }

    int GetDefaultCompWidth(Cy_XString className) override
    {
        Log() << "GetDefaultCompWidth" << " " << Arg(className);
        return Cy_PIDFormBase::GetDefaultCompWidth(className);
    }

    int GetDefaultCompHeight(Cy_XString className) override
    {
        Log() << "GetDefaultCompHeight" << " " << Arg(className);
        return Cy_PIDFormBase::GetDefaultCompHeight(className);
    }

    int IsCompositeCompForm() override
    {
        Log() << "IsCompositeCompForm";
        return Cy_PIDFormBase::IsCompositeCompForm();
    }

    void GetInvalidateRect_MouseTracker(Cy_Rect& out) override
    {
        Log() << "GetInvalidateRect_MouseTracker" << " " << Arg(out);
        Cy_PIDFormBase::GetInvalidateRect_MouseTracker(out);
    }

    int RequestStopAnimation() override
    {
        Log() << "RequestStopAnimation";
        return Cy_PIDFormBase::RequestStopAnimation();
    }

    int SetAnimationLock(int lock) override
    {
        Log() << "SetAnimationLock" << " " << Arg(lock);
        return Cy_PIDFormBase::SetAnimationLock(lock);
    }

    int IsGraphicpathComp(Cy_Object* object) override
    {
        Log() << "IsGraphicpathComp" << " " << Arg(object);
        if (m_answerGraphicpath >= 0)
            return m_answerGraphicpath;
        return Cy_PIDFormBase::IsGraphicpathComp(object);
    }

    int GetFixedResize(Cy_Object* object) override
    {
        Log() << "GetFixedResize" << " " << Arg(object);
        if (object && object->GetName() && m_fixed.count(object->GetName()))
            return 1;
        return Cy_PIDFormBase::GetFixedResize(object);
    }

    void SetFixedResize(Cy_Object* object, int fixed) override
    {
        Log() << "SetFixedResize" << " " << Arg(object) << " " << Arg(fixed);
        Cy_PIDFormBase::SetFixedResize(object, fixed);
    }

    int IsTabPage(Cy_Object* object) override
    {
        Log() << "IsTabPage" << " " << Arg(object);
        return Cy_PIDFormBase::IsTabPage(object);
    }

    int IsLockMessage(unsigned int message) override
    {
        Log() << "IsLockMessage" << " " << Arg(message);
        return Cy_PIDFormBase::IsLockMessage(message);
    }

    int OnPopupMiniToolbar(Cy_Point point, void* data) override
    {
        Log() << "OnPopupMiniToolbar" << " " << Arg(point) << " " << Arg(data);
        return Cy_PIDFormBase::OnPopupMiniToolbar(point, data);
    }

    int GetLayoutWidth(int index) override
    {
        Log() << "GetLayoutWidth" << " " << Arg(index);
        return Cy_PIDFormBase::GetLayoutWidth(index);
    }

    int GetStepcount(int index) override
    {
        Log() << "GetStepcount" << " " << Arg(index);
        return Cy_PIDFormBase::GetStepcount(index);
    }
};

// A strip of cells (its pixels Cell(i) in cell i), for the glyph strip.
class TiTestStrip {
public:
    TiTestStrip(int cells, int cellWidth, int height);
    ~TiTestStrip();
    TiTestStrip(const TiTestStrip&) = delete;
    TiTestStrip& operator=(const TiTestStrip&) = delete;
    Cy_ImageLoadInfoList* Image() { return &m_list; }
    // The opaque colour of cell i, as the painter's 0xAARRGGBB word.
    static uint32_t Cell(int i) { return 0xFF000000u | uint32_t(16 + i * 12) << 16 | 0x4080u; }

private:
    Cy_RawImage m_frame;
    Cy_ImageLoadInfoList m_list;
};

class TiSurfaceScene {
public:
    // Registers lumwidgets, and lumsheet and lumplot with modules.
    explicit TiSurfaceScene(bool modules = false);
    ~TiSurfaceScene();
    TiSurfaceScene(const TiSurfaceScene&) = delete;
    TiSurfaceScene& operator=(const TiSurfaceScene&) = delete;

    // A surface named "QdForm" with the form path set, as the IDE makes it
    // (not yet initialised).
    TiRecordingSurface* MakeSurface(const char* typeName = "PIDFormBase");
    // MakeSurface and Init with kind 2 at (0, 0, width, height) and the
    // designer's 30, 30, 340, 260: 1 on success.
    int InitSurface(int width = 640, int height = 480, const char* typeName = "PIDFormBase");
    // The text of a fixture in tests/fixtures/forms.
    static std::string Fixture(const char* name);
    static Cy_ObjectPtrT<Cy_XmlDoc> Document(const std::string& text);
    int Load(const std::string& text);
    // A key pressed or let go at the keyboard, as the design window receives
    // it; then the queue is served.
    void Hold(unsigned key, bool down);
    // Serves the thread's queue until it is empty.
    static void Pump();

    Cy_PlatformGlobal* Global() const { return m_global; }
    TiRecordingSurface* Surface() const { return m_surface.Get(); }
    HWND Window() const;

private:
    // The window layer starts afresh before the parent window is made.
    int m_reset = ResetWindows();
    static int ResetWindows();

public:
    TiRecordingWindow m_parent{2227, 2228, 2229, 2230, 2231};
    TiTestStrip m_strip{16, 5, 7};

private:
    Cy_PlatformGlobal* m_global = nullptr;
    std::vector<plat::ModuleHandle> m_modules;
    Cy_ObjectPtrT<TiRecordingSurface> m_surface;
};
