// A WebAssembly module loads no shared libraries, so there are none to list;
// the web runtime declares dl_iterate_phdr but has no definition of it
// (platform/render pins the desktop's GL driver libraries with it).
#include <link.h>

extern "C" int dl_iterate_phdr(int (*)(struct dl_phdr_info*, size_t, void*), void*) { return 0; }
