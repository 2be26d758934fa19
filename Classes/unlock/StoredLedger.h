// The two kinds of record that the ledgers keep in the stored settings. Every write is flushed.
#pragma once

#include <string>

void storeFlag(const std::string& key, bool value);
// The balance stops at the limits of an int.
void addToStoredBalance(const std::string& key, int amount);
