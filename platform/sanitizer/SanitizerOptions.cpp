// The sanitizers' settings for every program of a build under AddressSanitizer: the tests, the scripted player, and
// the game when it is run by hand. CMake adds this file to the programs of such a build only. Options given in
// ASAN_OPTIONS and LSAN_OPTIONS still come after these.

// intercept_tls_get_addr=0: up to GCC 13, the runtime's interceptor of __tls_get_addr takes a block of dynamic
// thread-local storage for one that an old glibc prefixed with a header whenever the block's start, modulo 4096, equals
// that header's size. It then reads two words in front of the block, and the leak checker's tracer dies on them at
// exit. The blocks of the software graphics driver's LLVM land there now and then, and a run that had passed ended in
// "Tracer caught signal 11". With glibc 2.36 the interceptor scans no dynamic thread-local storage anyway, so turning
// it off costs the leak checker nothing. It is a flag of all the sanitizers, read here with AddressSanitizer's own.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// use_unaligned=1: the software graphics driver holds the textures of its last frames by pointers that are packed
// without alignment. The leak checker would overlook those, and report the textures as lost.
extern "C" const char* __lsan_default_options()
{
    return "use_unaligned=1";
}
