// The drag event infos: Cy_DragEventInfo, the argument of "ondrag",
// "ondragenter", "ondragmove", "ondragleave" and "ondrop", and
// Cy_StepDragEventInfo, which adds a step control's step index.
//
// The drag data and user data are the two values the drag-and-drop manager
// keeps for the whole drag; the info reads and writes them through the drag
// record, so a value a handler stores outlives the info. The drag image,
// its alignment and its opacity belong to the info: after "ondrag" the
// component's drag handling reads the data object and the image back to
// decide between a system drag and the engine's own.
//
// When the firing ends and the info is kept (KeepMessageRecord), it keeps
// its own copies of the source objects, the drag data and the user data as
// they stood then; a script that writes them afterwards writes those
// copies, not the drag of a later firing.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"

#include <cstdint>
#include <optional>

class Cy_Align;
class Cy_Component;
class Cy_DragDataObject;
class Cy_ImageObject;
struct CY_WINMSG_DRAG_ARG;

class Cy_DragEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DragEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DragEventInfo() : Cy_DragEventInfo(nullptr) {}
    explicit Cy_DragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record);
    ~Cy_DragEventInfo() override;

    const char* GetTypeName() const override;

    // Stores the data object in the record's drag data: 0, or -1 without a
    // record or drag data.
    [[nodiscard]] int32_t SetDragDataObject(Cy_DragDataObject* dataObject);
    [[nodiscard]] int32_t SetDragImageObject(Cy_ImageObject* image);
    // The data object / image held, or null when the value holds no object
    // of that class.
    Cy_DragDataObject* GetDragDataObject() const;
    Cy_ImageObject* GetDragImageObject() const;
    // 1 when the drag data holds a data object, which is then told this
    // info; else 0. The component is not used.
    int ChkDragDataObject(Cy_Component* component);
    // 1 when the drag image holds an image object, else 0.
    int ChkDragImageObject(Cy_Component* component) const;
    Cy_Align* GetDragImageAlign() const { return m_dragImageAlign.Get(); }
    int32_t GetDragImageOpacity() const { return m_dragImageOpacity; }

    int32_t get_sourceobject(Cy_Variant& out) const;
    int32_t get_sourcereferenceobject(Cy_Variant& out) const;
    int32_t get_dragdata(Cy_Variant& out) const;
    int32_t set_dragdata(const Cy_Variant& value);
    int32_t get_dragimage(Cy_Variant& out) const;
    int32_t set_dragimage(const Cy_Variant& value);
    int32_t get_dragimagealign(Cy_Variant& out) const;
    int32_t set_dragimagealign(const Cy_Variant& value);
    int32_t get_userdata(Cy_Variant& out) const;
    int32_t set_userdata(const Cy_Variant& value);

    // Whether the drag-and-drop manager runs a drag that started in this
    // application / one that came from elsewhere; nothing of the info is
    // read.
    int32_t method_isInternalDragDrop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isExternalDragDrop(const Cy_Variant* args, int argc, Cy_Variant& result);

    void KeepMessageRecord() override;

private:
    const CY_WINMSG_DRAG_ARG* DragRecord() const;
    // The drag data / user data the info reads and writes: the record's,
    // or the kept copy; null when there is none.
    Cy_Variant* DragData() const;
    Cy_Variant* DragUserData() const;

    struct KeptDrag {
        Cy_Variant sourceObject;
        Cy_Variant sourceReferenceObject;
        // Whether the record carried each value, so a kept info answers
        // what it answered during the firing.
        bool hasData = false, hasUserData = false;
        mutable Cy_Variant data;
        mutable Cy_Variant userData;
    };
    std::optional<KeptDrag> m_keptDrag;
    Cy_Variant m_dragImage;
    Cy_ObjectPtrT<Cy_Align> m_dragImageAlign;
    int32_t m_dragImageOpacity = 100;
};

class Cy_StepDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_StepDragEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_StepDragEventInfo() = default;
    explicit Cy_StepDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_DragEventInfo(record) {}
    ~Cy_StepDragEventInfo() override;

    const char* GetTypeName() const override;

    int32_t GetIndex() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }

private:
    int32_t m_index = 0;
};
