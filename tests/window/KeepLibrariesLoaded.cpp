// Under AddressSanitizer, LeakSanitizer names the library of each leak report only if that
// library is still loaded when the process ends. The graphics stack unloads its driver when the
// window closes, and its few leaks at exit would then show as "<unknown module>", which no
// suppression can name. So, in sanitizer builds only, the window tests never unload a library:
// every report keeps its library's name, and tests/sanitizers/lsan.supp names the system ones.
#if defined(__SANITIZE_ADDRESS__)
#define CRITTER_KEEP_LIBRARIES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CRITTER_KEEP_LIBRARIES 1
#endif
#endif

#ifdef CRITTER_KEEP_LIBRARIES
extern "C" int dlclose(void*) { return 0; }
#endif
