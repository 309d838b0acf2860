// Lets the leak checker tell our leaks from the memory that system libraries keep to the end.

#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded: once the GL driver is unloaded, all that it held looks leaked, and by nobody.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:_dri.so\nleak:_mesa.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
