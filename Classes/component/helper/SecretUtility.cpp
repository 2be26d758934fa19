#include "Classes/component/helper/SecretUtility.h"

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kDefaultKey = "Party";

}  // namespace

std::string SecretUtility::encryptFile(const std::string& path) {
    std::string bytes = files().read(path).value_or("");
    const std::string key = settings().getString(kKeySetting, kDefaultKey);
    for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) {
        bytes[i] ^= key[i % key.size()];
    }
    return bytes;
}
