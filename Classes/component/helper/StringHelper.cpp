#include "Classes/component/helper/StringHelper.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

void StringHelper::split(const std::string& text, const std::string& separator, Texts* out) {
    std::size_t start = 0;
    std::size_t end = separator.empty() ? std::string::npos : text.find(separator);
    while (end != std::string::npos) {
        out->push_back(text.substr(start, end - start));
        start = end + separator.size();
        end = text.find(separator, start);
    }
    out->push_back(text.substr(start));
}

bool StringHelper::splitWithForm(const std::string& text, const std::string& open,
                                 const std::string& close, Texts* out) {
    const std::size_t start = text.find(open);
    const std::size_t end = text.find(close);
    if (start == std::string::npos || end == std::string::npos || end <= start + 1) {
        return false;
    }
    const std::string inner = text.substr(start + 1, end - start - 1);
    if (inner.find(open) != std::string::npos) {
        return false;
    }
    split(inner, ",", out);
    return true;
}

bool StringHelper::splitWithForm(const std::string& text, Texts* out) {
    return splitWithForm(text, "{", "}", out);
}

int StringHelper::toInt(const std::string& text) {
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}
