// Lock annotations for clang's thread-safety analysis (-Wthread-safety).
//
// Lock types declare themselves capabilities, members name the lock that
// guards them, and functions name the locks they need, take or give back;
// clang then checks every access and every lock and unlock at compile time.
// Other compilers see nothing: each macro expands to nothing there.
//
// The analysis knows nothing of re-entrant locks. Code that enters a section
// it already holds does so through a function that is not annotated to take
// it (a locked method calling another locked method), and code that must lock
// conditionally or hand a lock across objects says why it opts out with
// LUM_NO_THREAD_SAFETY_ANALYSIS.
#pragma once

#if defined(__clang__)
#define LUM_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define LUM_THREAD_ANNOTATION(x)
#endif

// A type whose objects are locks; name shows in the analysis' messages.
#define LUM_CAPABILITY(name) LUM_THREAD_ANNOTATION(capability(name))
// A type whose objects hold locks for their lifetime (scoped guards).
#define LUM_SCOPED_CAPABILITY LUM_THREAD_ANNOTATION(scoped_lockable)

// The member is read and written only with the lock held.
#define LUM_GUARDED_BY(lock) LUM_THREAD_ANNOTATION(guarded_by(lock))
// What the pointer member points to is reached only with the lock held.
#define LUM_PT_GUARDED_BY(lock) LUM_THREAD_ANNOTATION(pt_guarded_by(lock))

// The caller must hold the locks.
#define LUM_REQUIRES(...) LUM_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
// The caller must not hold the locks (the function takes them).
#define LUM_EXCLUDES(...) LUM_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// The function takes the locks (the object itself when none is named) and
// returns holding them.
#define LUM_ACQUIRE(...) LUM_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
// The function gives back locks the caller held.
#define LUM_RELEASE(...) LUM_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
// The function takes the locks when it returns the given value.
#define LUM_TRY_ACQUIRE(...) LUM_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
// From the call on, the analysis takes the locks as held: for code that
// holds a lock under another name than the one the analysis looks for.
#define LUM_ASSERT_CAPABILITY(lock) LUM_THREAD_ANNOTATION(assert_capability(lock))
// The function returns a reference to the lock named.
#define LUM_RETURN_CAPABILITY(lock) LUM_THREAD_ANNOTATION(lock_returned(lock))

// The function's body is not checked (its callers still are).
#define LUM_NO_THREAD_SAFETY_ANALYSIS LUM_THREAD_ANNOTATION(no_thread_safety_analysis)
