// Linked into every program that runs on mimalloc (see vesk_allocatore in the top CMake file).
//
// A large worksheet is hundreds of thousands of small objects, and every page cycle walks them:
// with 4 KiB pages nearly every object costs a TLB miss, and on a virtual machine each of those
// is a two-level page walk. Asking for 2 MiB pages where the system offers them (transparent
// huge pages) makes reading a 10,000-line document about a tenth faster. It is a default only:
// MIMALLOC_LARGE_OS_PAGES=0 in the environment still turns it off.
#include <mimalloc.h>

namespace {

const bool pagineGrandiChieste = [] {
    mi_option_set_enabled_default(mi_option_large_os_pages, true);
    return true;
}();

} // namespace
