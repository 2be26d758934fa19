// Values that are chosen when the game is configured: `cmake -DPARTYDAY_SITE_REGISTRATION=...`.
#pragma once

#include <string_view>

// The line at the foot of the title screen. When it is empty there is no such line.
std::string_view siteRegistration();
