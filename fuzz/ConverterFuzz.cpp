// The .p-to-RAW converter's own reading and its conversion on arbitrary bytes: nothing may
// read outside the input or a table, overflow, or give a half answer.
#include "../tests/core/converters/ConverterFuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vexlor::fuzz::ConvertPInput(data, size)) std::abort();
    return 0;
}
