#include "runtime/strings/storage_errors.h"

#include "runtime/core/errors.h"
#include "runtime/core/lifecycle.h"

namespace rt {

void storage_exhausted(int32_t error) {
    raise_error(error);
    // raise_error already ends the process for these numbers; this only states it to the compiler.
    exit_process(0);
}

}  // namespace rt
