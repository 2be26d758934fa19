// A play script, read into lines of words. docs/playtest.md describes the language.
#pragma once

#include "engine/base/Geometry.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// A line that is malformed, or that did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;

    bool isNumber() const;
};

// Hands out the words of one line in turn. Asking for what is not there throws a Failure.
class Words {
public:
    explicit Words(std::string_view line);

    bool isAtEnd() const { return next_ == words_.size(); }
    bool isAtNumber() const { return !isAtEnd() && words_[next_].isNumber(); }
    bool isAt(std::string_view keyword) const;

    Word word();
    std::string text() { return word().text; }
    double number();
    int whole() { return static_cast<int>(number()); }
    engine::Vec2 point();
    // Takes the keyword if it comes next.
    bool accept(std::string_view keyword);
    void require(std::string_view keyword);
    void requireEnd() const;

private:
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

struct Line {
    // File, line number and text, for telling where a run failed.
    std::string origin;
    Words words;
};

using Script = std::vector<Line>;

// Leaves out comments and blank lines, and writes out every `include` and `repeat`.
Script readScript(const std::string& path);

}  // namespace playtest
