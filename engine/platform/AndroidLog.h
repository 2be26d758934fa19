// The phone's log, for code that was written for it.
//
//     androidLog(AndroidLogPriority::Error, "from jni", "get JavaVM Failed!");
//
// On a phone a line goes to the system log under its priority and tag; here it joins the engine's
// log, as "E/from jni: get JavaVM Failed!". Lines below Warn are info and Warn lines warnings.
// Code for phones often writes its traces at Error too, so that no log filter drops them: an Error
// line is an error here only when it says that something failed, and info otherwise. Fatal lines
// are errors. Any thread may write.
#pragma once

#include <string_view>

namespace engine {

// The numbers are the phone's.
enum class AndroidLogPriority { Verbose = 2, Debug, Info, Warn, Error, Fatal };

void androidLog(AndroidLogPriority priority, std::string_view tag, std::string_view text);

}  // namespace engine
