/*
 * Turns a script file into a flat list of lines, with `include` and `repeat` already written out,
 * so that whoever plays it needs no notion of nesting. `ScriptFile` reads a block line by line and
 * expands each line, calling itself for a nested block and `readScript` for another file. `Words`
 * then serves one line through a position that only moves forward.
 */
#include "tests/playtest/runner/Script.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace playtest {

bool Word::isNumber() const {
    // The whole word must be used up: `1e3` is a number, `12px` is not.
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !quoted && !text.empty() && *end == '\0';
}

Words::Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    // A `#` starts a comment only where a word would begin, so `a#b` is one word and a quoted "#"
    // is text.
    while (in >> std::ws && !in.eof() && in.peek() != '#') {
        Word& added = words_.emplace_back();
        // Noted before reading, which strips the quotes. Quoted words never count as keywords or
        // numbers.
        added.quoted = in.peek() == '"';
        in >> std::quoted(added.text);
    }
}

bool Words::isAt(std::string_view keyword) const {
    return !isAtEnd() && !words_[next_].quoted && words_[next_].text == keyword;
}

Word Words::word() {
    if (isAtEnd()) {
        throw Failure("the line ends too soon");
    }
    return words_[next_++];
}

double Words::number() {
    const Word taken = word();
    if (!taken.isNumber()) {
        throw Failure(fmt::format("\"{}\" is not a number", taken.text));
    }
    return std::stod(taken.text);
}

engine::Vec2 Words::point() {
    const double x = number();
    return {x, number()};
}

bool Words::accept(std::string_view keyword) {
    const bool found = isAt(keyword);
    // A miss leaves the position alone, so callers can try one keyword after another.
    next_ += found ? 1 : 0;
    return found;
}

void Words::require(std::string_view keyword) {
    if (!accept(keyword)) {
        throw Failure(fmt::format("\"{}\" is missing", keyword));
    }
}

void Words::requireEnd() const {
    if (!isAtEnd()) {
        throw Failure(fmt::format("\"{}\" is one word too many", words_[next_].text));
    }
}

namespace {

class ScriptFile {
public:
    explicit ScriptFile(const std::filesystem::path& path) : path_(path), in_(path) {
        if (!in_) {
            throw Failure(fmt::format("cannot read {}", path.string()));
        }
    }

    // Reads to the end of the file, or of the innermost `repeat`.
    Script readBlock() {
        Script block;
        for (std::string text; std::getline(in_, text);) {
            Line line{fmt::format("{}:{}: {}", path_.string(), ++lineNumber_, text), Words(text)};
            if (line.words.isAt("end")) {
                break;
            }
            const Script meant = expand(line);
            block.insert(block.end(), meant.begin(), meant.end());
        }
        return block;
    }

private:
    Script expand(Line& line) {
        if (line.words.accept("include")) {
            // Relative to the folder of the including file, not to the working folder.
            return readScript(path_.parent_path() / line.words.text());
        }
        if (line.words.accept("repeat")) {
            return readRepeated(line.words.whole());
        }
        return line.words.isAtEnd() ? Script() : Script{line};
    }

    Script readRepeated(int times) {
        // Read once even for zero rounds, so that the block's lines are used up. Inner repeats are
        // already expanded: 2 rounds around 3 give 6 copies.
        const Script once = readBlock();
        Script repeated;
        for (int round = 0; round < times; ++round) {
            repeated.insert(repeated.end(), once.begin(), once.end());
        }
        return repeated;
    }

    std::filesystem::path path_;
    std::ifstream in_;
    // Shared by nested blocks, so numbers keep counting through a `repeat`.
    int lineNumber_ = 0;
};

}  // namespace

Script readScript(const std::string& path) {
    return ScriptFile(path).readBlock();
}

}  // namespace playtest
