// One row of a table, as a map from column name to text, with a stored unlock record under the
// row's key. The base of every row class. Columns after the first empty header cell are not read.
#pragma once

#include "engine/base/Object.h"

#include <map>
#include <string>

class CSVParse;

class CSVData : public engine::Object {
public:
    using RowData = std::map<std::string, std::string>;

    CSVData(CSVParse* parse, int row);

    virtual std::string getKey() const = 0;

    void initData(CSVParse* parse, int row);
    // "" for a column that the row lacks.
    std::string getData(const std::string& name) const;
    bool isContainData(const std::string& name) const { return cells_.contains(name); }
    // Replaces what the column held.
    void insertData(const std::string& name, const std::string& value) { cells_[name] = value; }
    RowData getCSVRowData() const { return cells_; }
    void setCSVRowData(const RowData& cells) { cells_ = cells; }

    void purchase();
    void unPurchase();
    bool isPurchase() const;

    // Where `initData` finds the header, and its first column.
    int getTypeRow() const { return typeRow_; }
    void setTypeRow(int row) { typeRow_ = row; }
    int getStartCols() const { return startCols_; }
    void setStartCols(int column) { startCols_ = column; }

private:
    RowData cells_;
    int typeRow_ = 0;
    int startCols_ = 0;
};
