// Linked into every Linux plug-in, which carries its own copy of libstdc++:
// that copy reserves an emergency pool for exceptions thrown when memory is
// short (72,704 bytes with GCC 12) when the library is loaded, and never
// frees it. A host that loads and unloads the library (a plug-in rescan)
// would lose the pool each time. The runtime's own release function gives
// it back when the library is unloaded; the version script keeps the call
// bound to this library's copy, never to a libstdc++ the host has loaded.
namespace __gnu_cxx {
void __freeres();
}

namespace {

// Runs after the library's static objects are destroyed, when no code of
// the library can throw any more.
__attribute__((destructor(101))) void releaseRuntimeReserve() { __gnu_cxx::__freeres(); }

}  // namespace
