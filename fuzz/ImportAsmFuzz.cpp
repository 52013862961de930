// The assembler-listing import on arbitrary side files, followed by the three exports of
// whatever it loaded: nothing may read outside an input or a pool, overflow, or leave a
// half-read model behind.
#include "../tests/core/io/AsmFuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vexlor::fuzz::ImportAsmInput(data, size)) std::abort();
    return 0;
}
