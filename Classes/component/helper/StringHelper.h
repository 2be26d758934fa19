// Cuts the texts of table cells into lists and numbers. Nothing is trimmed.
#pragma once

#include <string>
#include <vector>

class StringHelper {
public:
    using Texts = std::vector<std::string>;

    // Appends every piece, empty ones too. An empty separator cuts nowhere.
    static void split(const std::string& text, const std::string& separator, Texts* out);

    // Appends the items of a list such as "{a,b,c}". Answers false, and appends nothing, unless
    // the text holds one that is neither empty nor nested. Each marker is one character.
    static bool splitWithForm(const std::string& text, const std::string& open,
                              const std::string& close, Texts* out);
    static bool splitWithForm(const std::string& text, Texts* out);

    // The whole number that the text starts with, or 0. One too large gives the nearest int.
    static int toInt(const std::string& text);
};
