/*
 * Changes single entries of the stored settings and flushes after each change, so none is left
 * waiting for a later write.
 */
#include "Classes/unlock/StoredLedger.h"

#include "engine/storage/Settings.h"

#include <algorithm>
#include <climits>

using engine::settings;

void storeFlag(const std::string& key, bool value) {
    settings().setBool(key, value);
    settings().flush();
}

void addToStoredBalance(const std::string& key, int amount) {
    // Summed in 64 bits, since INT_MAX plus 1 would overflow an int; here it is clamped back to
    // INT_MAX.
    const std::int64_t sum = std::int64_t{settings().getInt(key)} + amount;
    settings().setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
    settings().flush();
}
