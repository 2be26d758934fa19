/*
 * Builds a tray from a table: each row below the headings that names a picture becomes a tool.
 * loadToolTray makes the tray, then has ToolRow create each tool, puts it on its page, registers
 * it with the ToolManager and only then reports it. The tool gets its effects and logic in
 * setToolBehaviour, which asks the manager for them by name, so they are set before registration.
 */
#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/depends/component/data/CSVParse.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"

#include <cstdlib>

using namespace engine;

namespace {

// ToolRow reads twenty columns by name; those from this index on are copied as config data.
constexpr unsigned kFixedColumns = 20;

// "{0.5,0.25}"; anything else is the origin.
Vec2 parsePoint(const std::string& text) {
    StringHelper::Texts numbers;
    if (!StringHelper::splitWithForm(text, &numbers) || numbers.size() != 2) {
        return {};
    }
    return {std::strtof(numbers[0].c_str(), nullptr), std::strtof(numbers[1].c_str(), nullptr)};
}

class ToolRow {
public:
    // Keeps a reference, so the row must not outlive its table.
    ToolRow(const CSVParse& table, unsigned row) : table_(table), row_(row) {}

    int getPage() const { return StringHelper::toInt(cell("page")); }

    // Null if the row names no picture.
    Tool* createTool(Node* model) const {
        Tool* tool = Tool::create(cell("defaultImg"), cell("selectImg"), cell("useImg"));
        if (tool == nullptr) {
            return nullptr;
        }
        tool->setToolTag(cell("tag"));
        tool->setDragPoint(parsePoint(cell("dragPoint")));
        tool->setResponsePoint(parsePoint(cell("responsePoint")));
        tool->setActionPoint(parsePoint(cell("actionPoint")));
        setToolBehaviour(*tool, {cell("defaultEffect"), cell("beforeEffect"), cell("usingEffect"),
                                 cell("afterEffect"), cell("clickEffect"), cell("logic")});
        tool->setLogicData({model, cell("boneName"), cell("brushPath"), cell("targetPath"),
                            cell("particle"), cell("soundLoop"), cell("soundClick")});
        copyExtraColumns(*tool);
        return tool;
    }

private:
    std::string cell(std::string_view column) const { return table_.getDatas(row_, column); }

    // Looked up by name, so that of two columns with one name the first counts.
    void copyExtraColumns(Tool& tool) const {
        // Row 0 holds the headings. The first empty one ends the loop, so a column to the right of
        // a blank heading is not copied.
        for (unsigned column = kFixedColumns; *table_.getData(0, column) != '\0'; ++column) {
            const std::string name = table_.getData(0, column);
            tool.insertConfigData(name, cell(name));
        }
    }

    const CSVParse& table_;
    unsigned row_;
};

}  // namespace

void setToolBehaviour(Tool& tool, const ToolBehaviour& behaviour) {
    ToolManager* manager = ToolManager::getInstance();
    tool.setDefaultState(manager->addDefaultEffect(behaviour.defaultEffect));
    tool.setBeforeState(manager->addBeforeEffect(behaviour.beforeEffect));
    tool.setUsingState(manager->addUsingEffect(behaviour.usingEffect));
    tool.setAfterState(manager->addAfterEffect(behaviour.afterEffect));
    tool.setClickState(manager->addClickEffect(behaviour.clickEffect));
    tool.setLogicCode(manager->addLogic(behaviour.logic));
}

ToolPageControl* loadToolTray(const std::string& path, float height, float marginBottom,
                              Node* model, ToolPageControl::PageCallback onPageChange,
                              const std::function<void(Tool*)>& onToolAdded) {
    ToolPageControl* tray = ToolPageControl::create(height);
    tray->setMarginBottom(marginBottom);
    tray->setPageChaneCallback(std::move(onPageChange));
    const CSVParse* table = CSVParse::create(path);
    for (unsigned index = 1; table != nullptr && index < table->getRows(); ++index) {
        const ToolRow row(*table, index);
        if (Tool* tool = row.createTool(model)) {
            // The table counts pages from 1 and addTool from 0, so 3 becomes 2, and 0 or less
            // becomes 0. addTool opens one page at most: page 5 in a tray with one page lands on a
            // second, so the order of the rows matters.
            tray->addTool(tool, std::max(row.getPage(), 1) - 1);
            ToolManager::getInstance()->registerTool(tool);
            onToolAdded(tool);
        }
    }
    return tray;
}
