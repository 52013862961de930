// The settings file's reading on arbitrary bytes: it must never crash, and whatever it
// accepts must come back the same after being written and read again.
#include "settings/FileRegistryStore.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<vexlor::StoreKeys> keys = vexlor::ParseSettingsFile(text);
    if (!keys) return 0;
    const std::optional<vexlor::StoreKeys> again = vexlor::ParseSettingsFile(vexlor::SettingsFileText(*keys));
    if (!again || !(*again == *keys)) std::abort();
    return 0;
}
