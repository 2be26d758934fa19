// Reads a CSV table whole. Row 0 is the header, and a cell that is not there reads as "".
//
//     if (CSVParse* table = CSVParse::create("configs/SpaConfig.csv")) {
//         for (unsigned row = 1; row < table->getRows(); ++row) use(table->getDatas(row, "tag"));
//     }
//
// Rows end at CR or CR LF, so a file with bare LFs is one row. A field that starts with a double
// quote runs to the next one; there are no escapes. Nothing is trimmed and nothing is an error.
#pragma once

#include "engine/base/Object.h"

#include <string>
#include <string_view>
#include <vector>

class CSVParse : public engine::Object {
public:
    static constexpr unsigned kNoColumn = 0xFFFFFFFF;

    // Null when the file is missing or empty. `scrambled`: see `SecretUtility`.
    static CSVParse* create(const std::string& path, bool scrambled = false);
    bool init(const std::string& path, bool scrambled) { return loadFile(path, scrambled); }
    // Appends the file's rows.
    bool loadFile(const std::string& path, bool scrambled);

    // The header counts.
    unsigned getRows() const { return static_cast<unsigned>(rows_.size()); }
    const char* getData(unsigned row, unsigned column) const;
    // The cell under the first header cell of that name.
    const char* getDatas(unsigned row, std::string_view name) const;
    // The first column whose cell in `row` is `name`, or `kNoColumn`.
    unsigned findColsData(unsigned row, std::string_view name) const;

    // Appends the fields of one row.
    static void split(std::vector<std::string>* fields, const std::string& row);
    // Each reads the field whose text starts at `start`, and answers the position of the byte to
    // skip before the next field.
    static std::size_t advquoted(const std::string& row, std::string* field, std::size_t start);
    static std::size_t advplain(const std::string& row, std::string* field, std::size_t start);

private:
    std::vector<std::vector<std::string>> rows_;
};
