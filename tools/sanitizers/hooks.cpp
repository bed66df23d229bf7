// Linked into every program of the sanitizer builds, so that what they report is our own.

/// Mesa keeps a few blocks in the globals of its drivers. They would count as leaked once a driver was unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// Mesa's software renderer hands its fences between its threads with atomics, which the sanitizer cannot see there.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\nrace:libgallium\n"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
