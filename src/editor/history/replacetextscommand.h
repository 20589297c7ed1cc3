// "Ersetzen": the captions, links and targets that one replace changed, as one undo step.
#pragma once

#include "documentcommand.h"

#include <string>
#include <vector>

class MenuItem;
class MenuTree;

struct ItemTextChange {
    enum class Field { Caption, Link, Target };
    MenuItem* item = nullptr;
    Field field = Field::Caption;
    std::string before;
    std::string after;
};

class ReplaceTextsCommand : public DocumentCommand {
public:
    ReplaceTextsCommand(const QString& name, MenuTree& tree, std::vector<ItemTextChange> changes);
    void redo() override;
    void undo() override;

private:
    void store(const ItemTextChange& change, const std::string& text);

    MenuTree& m_tree;
    std::vector<ItemTextChange> m_changes;
};
