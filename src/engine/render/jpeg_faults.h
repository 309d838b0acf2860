#pragma once

#include <csetjmp>
#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace lune {

/// The JPEG library reports a fault by calling a function that must not return. This one jumps back to `landing`,
/// which the reader or writer sets with setjmp before its first call into the library; messages are dropped, since
/// the caller reports the fault in its own words.
struct JpegFaults : jpeg_error_mgr {
    JpegFaults() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegFaults*>(codec->err)->landing, 1); };
        output_message = [](j_common_ptr) {};
    }

    std::jmp_buf landing;
};

}  // namespace lune
