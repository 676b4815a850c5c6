/*
 * Resets both stores in turn; record pointers taken from ConfigManager beforehand become invalid.
 */
#include "config/ConfigReset.h"

#include "config/ConfigManager.h"
#include "config/QuarnConfigManager.h"

void ResetConfigForTests() {
    QuarnConfigManager::ResetForTests();
    ConfigManager::ResetForTests();
}
