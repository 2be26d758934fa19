// What logics tell the play area, as custom events:
//
//     events().listen<LogicData>(this, kLogicDoneEvent, [](const LogicData& data) { ... });
#pragma once

#include <string>

class Tool;

inline constexpr const char* kLogicBeginEvent = "logic_begin";
inline constexpr const char* kLogicMoveEvent = "logic_move";
inline constexpr const char* kLogicClickEvent = "logic_click";
inline constexpr const char* kLogicDoneEvent = "logic_done";

// Good only while the event is being sent.
struct LogicData {
    Tool* tool = nullptr;
    // The bone that was hit, or else the tool's `boneName` as it is written.
    std::string name;
};
