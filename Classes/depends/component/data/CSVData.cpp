#include "Classes/depends/component/data/CSVData.h"

#include "Classes/depends/component/data/CSVParse.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

CSVData::CSVData(CSVParse* parse, int row) {
    initData(parse, row);
}

void CSVData::initData(CSVParse* parse, int row) {
    for (int column = startCols_; *parse->getData(typeRow_, column) != '\0'; ++column) {
        const char* name = parse->getData(typeRow_, column);
        insertData(name, parse->getDatas(row, name));
    }
}

std::string CSVData::getData(const std::string& name) const {
    const auto found = cells_.find(name);
    return found == cells_.end() ? "" : found->second;
}

void CSVData::purchase() {
    logInfo("==purchase=====>get key: {}", getKey());
    settings().setBool(getKey(), true);
    settings().flush();
}

void CSVData::unPurchase() {
    settings().setBool(getKey(), false);
    settings().flush();
}

bool CSVData::isPurchase() const {
    logInfo("=======>get key: {}", getKey());
    return settings().getBool(getKey());
}
