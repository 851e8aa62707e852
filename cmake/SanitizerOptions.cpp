// Compiled into the engine only in sanitizer builds (CO_SANITIZE): the sanitizers read these hooks
// at start-up in every program that links the engine.

// The GL driver is pinned for the life of the process (see Window::Open), so the platform layer's
// record of it and the driver's one-time allocations are never freed. These are not ours; leaks of
// our own code are still reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2-2.0.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n";
}

// The leak checker's walk over dynamically loaded libraries' thread-local blocks has crashed on
// Mesa's (a garbage block range on the main thread at exit); without tracking them the check still
// runs and stays clean.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
