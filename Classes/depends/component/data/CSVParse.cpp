#include "Classes/depends/component/data/CSVParse.h"

#include "Classes/component/helper/SecretUtility.h"
#include "Classes/component/helper/StringHelper.h"
#include "engine/storage/Files.h"

#include <algorithm>

CSVParse* CSVParse::create(const std::string& path, bool scrambled) {
    return engine::create<CSVParse>(path, scrambled);
}

bool CSVParse::loadFile(const std::string& path, bool scrambled) {
    const std::string bytes =
        scrambled ? SecretUtility::decryptFile(path) : engine::files().read(path).value_or("");
    std::vector<std::string> lines;
    StringHelper::split(bytes, "\r", &lines);
    for (std::string& line : lines) {
        if (const std::size_t lineFeed = line.rfind('\n'); lineFeed != std::string::npos) {
            line.erase(lineFeed, 1);
        }
        if (!line.empty()) {
            split(&rows_.emplace_back(), line);
        }
    }
    return !bytes.empty();
}

const char* CSVParse::getData(unsigned row, unsigned column) const {
    return row < rows_.size() && column < rows_[row].size() ? rows_[row][column].c_str() : "";
}

const char* CSVParse::getDatas(unsigned row, std::string_view name) const {
    return getData(row, findColsData(0, name));
}

unsigned CSVParse::findColsData(unsigned row, std::string_view name) const {
    if (row >= rows_.size()) {
        return kNoColumn;
    }
    const std::vector<std::string>& cells = rows_[row];
    const auto found = std::ranges::find(cells, name);
    return found == cells.end() ? kNoColumn : static_cast<unsigned>(found - cells.begin());
}

void CSVParse::split(std::vector<std::string>* fields, const std::string& row) {
    std::size_t start = 0;
    while (start <= row.size()) {
        std::string* field = &fields->emplace_back();
        const bool quoted = start < row.size() && row[start] == '"';
        start = (quoted ? advquoted(row, field, start + 1) : advplain(row, field, start)) + 1;
    }
}

std::size_t CSVParse::advquoted(const std::string& row, std::string* field, std::size_t start) {
    const std::size_t closing = row.find('"', start);
    if (closing == std::string::npos) {
        field->clear();
        return start - 1;
    }
    *field = row.substr(start, closing - start);
    return closing + 1;
}

std::size_t CSVParse::advplain(const std::string& row, std::string* field, std::size_t start) {
    const std::size_t end = std::min(row.find(',', start), row.size());
    *field = start < end ? row.substr(start, end - start) : "";
    return end;
}
