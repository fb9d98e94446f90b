// What the areas below the forms ask of a form they hold only as a
// Cy_Object (a component's base form, an animation's nearest form, the
// form a style value's owner sits on): whether it is one, the object a
// child path names in it, a non-visual object or a dataset by its id, the
// bind items of a component on it, the error report of such a component,
// and its layout steps under a layout manager; of the layout manager, the
// showing of a component for the step its form is on; and, of the forms
// together, that a
// component going away is no longer tracked for key-downs. The form area
// registers the answers when the library loads; without them no object is
// a form and nothing is found.
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_XString.h"

#include <atomic>
#include <cstdint>
#include <span>

class Cy_Component;
class Cy_Dataset;
class Cy_LayoutManager;
class Cy_Object;
class Cy_SBindItem;

class Cy_FormLookup {
public:
    struct Answers {
        int (*isForm)(const Cy_Object* object);
        Cy_Object* (*findChild)(Cy_Object* form, const Cy_XString& path);
        Cy_Object* (*findInvisible)(Cy_Object* form, const Cy_XString& id, int searchUp);
        void (*reportError)(Cy_Object* form, const Cy_Object* source, int fire, int32_t code, const char* file,
                            int line, std::span<const Cy_FmtArg> args);
        void (*forgetTracking)(Cy_Component* component);
        Cy_Dataset* (*findDataset)(Cy_Object* form, const Cy_XString& id);
        Cy_SBindItem* (*findBindItem)(Cy_Object* form, Cy_Object* component, const Cy_XString& property);
        void (*detachBindItems)(Cy_Object* form, Cy_Object* component);
        int (*stepCount)(Cy_LayoutManager* manager, Cy_Object* form);
        int (*currentStepIndex)(Cy_LayoutManager* manager, Cy_Object* form);
        void (*showForStep)(Cy_LayoutManager* manager, Cy_Component* component, int show);
    };

    static void Register(const Answers* answers) noexcept { s_answers.store(answers, std::memory_order_release); }

    // Whether object is a Cy_FormBase or derives from it; false for null.
    static bool IsForm(const Cy_Object* object)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return object && answers && answers->isForm(object);
    }
    // The two below take a form: an object IsForm, or
    // IsInstanceOf("FormBase"), accepted.
    // The object a child path (ids joined by dots) names.
    static Cy_Object* FindChild(Cy_Object* form, const Cy_XString& path)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return answers ? answers->findChild(form, path) : nullptr;
    }
    // The non-visual object of an id: the form's own (searchUp 0), or the
    // first found outwards from it, as Cy_FormBase::GetInvisibleObject
    // finds it (searchUp 1).
    static Cy_Object* FindInvisible(Cy_Object* form, const Cy_XString& id, int searchUp)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return answers ? answers->findInvisible(form, id, searchUp) : nullptr;
    }
    // The dataset of an id as the form finds it (its own, its inherited
    // forms', the forms around it, the application's).
    static Cy_Dataset* FindDataset(Cy_Object* form, const Cy_XString& id)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return answers ? answers->findDataset(form, id) : nullptr;
    }
    // The form's first bind item of a component and property, and the
    // forgetting of a component by every item of the form bound to it.
    static Cy_SBindItem* FindBindItem(Cy_Object* form, Cy_Object* component, const Cy_XString& property)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return answers ? answers->findBindItem(form, component, property) : nullptr;
    }
    static void DetachBindItems(Cy_Object* form, Cy_Object* component)
    {
        if (const Answers* answers = s_answers.load(std::memory_order_acquire))
            answers->detachBindItems(form, component);
    }
    // The form's number of layout steps under a manager (0 without a
    // current layout), and the step it shows.
    static int StepCount(Cy_LayoutManager* manager, Cy_Object* form)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return answers ? answers->stepCount(manager, form) : 0;
    }
    static int CurrentStepIndex(Cy_LayoutManager* manager, Cy_Object* form)
    {
        const Answers* answers = s_answers.load(std::memory_order_acquire);
        return answers ? answers->currentStepIndex(manager, form) : 0;
    }
    // Shows or hides a component as the manager's current step wants it
    // (Cy_LayoutManager::CheckAndSetVisible).
    static void ShowForStep(Cy_LayoutManager* manager, Cy_Component* component, int show)
    {
        if (const Answers* answers = s_answers.load(std::memory_order_acquire))
            answers->showForStep(manager, component, show);
    }
    // Reports an error of source, a component on the form, as the form
    // reports its own (Cy_FormBase::OnSystemErrorv).
    static void ReportError(Cy_Object* form, const Cy_Object* source, int fire, int32_t code, const char* file,
                            int line, std::span<const Cy_FmtArg> args)
    {
        if (const Answers* answers = s_answers.load(std::memory_order_acquire))
            answers->reportError(form, source, fire, code, file, line, args);
    }
    // No form offers key-downs to component any more.
    static void ForgetTracking(Cy_Component* component)
    {
        if (const Answers* answers = s_answers.load(std::memory_order_acquire))
            answers->forgetTracking(component);
    }

private:
    static inline std::atomic<const Answers*> s_answers{nullptr};
};
