// "Ersetzen" on the page "Menüstruktur": the find bar's text replaced in the captions, links and
// targets of every item or of the selected ones, as one undo step.
#include "menustructurepage.h"

#include "cp1252validator.h"
#include "documenthistory.h"
#include "hwhtml.h"
#include "menufindbar.h"
#include "menureplace.h"
#include "menutreemodel.h"
#include "moveonlytreeview.h"
#include "replacetextscommand.h"
#include "stepnames.h"

#include <QItemSelectionModel>

void MenuStructurePage::replaceAll() {
    const QString find = m_findBar->findText();
    if (find.isEmpty()) {
        return;
    }
    // A link typed and not stored yet is stored first, so that the replace sees it.
    storePendingLink();
    const QString replacement = m_findBar->replacementText();
    const ReplaceOptions options = m_findBar->replaceOptions();
    std::vector<MenuItem*> items;
    if (m_findBar->selectionOnly()) {
        for (const QModelIndex& index : m_tree->selectionModel()->selectedRows()) {
            MenuItem* item = m_model->itemAt(index);
            if (item != nullptr && !item->IsRoot()) {
                items.push_back(item);
            }
        }
    } else {
        m_context.document.Tree().ForEachPreOrder([&items](MenuItem& item) {
            if (!item.IsRoot()) {
                items.push_back(&item);
            }
        });
    }
    std::vector<ItemTextChange> changes;
    int places = 0;
    const auto replaceIn = [&](MenuItem& item, ItemTextChange::Field field, const ItemText& text) {
        int count = 0;
        const QString replaced = replaceMatches(qStringFromCp1252(text), find, replacement, options, count);
        // The replacement field takes only what Windows-1252 holds, so the text converts.
        std::optional<std::string> after = cp1252FromQString(replaced);
        if (count > 0 && after && *after != text.view()) {
            changes.push_back({&item, field, text.str(), std::move(*after)});
            places += count;
        }
    };
    for (MenuItem* item : items) {
        replaceIn(*item, ItemTextChange::Field::Caption, item->Caption());
        if (const TMTItem* record = item->Data()) {
            replaceIn(*item, ItemTextChange::Field::Link, record->Link);
            replaceIn(*item, ItemTextChange::Field::Target, record->Target);
        }
    }
    if (changes.empty()) {
        m_findBar->showResult(tr("Nicht gefunden"));
        return;
    }
    pushChange(m_context,
               new ReplaceTextsCommand(tr("Ersetzen von %1 durch %2").arg(quoted(find), quoted(replacement)),
                                       m_context.document.Tree(), std::move(changes)));
    m_findBar->showResult(places == 1 ? tr("1 Stelle ersetzt") : tr("%1 Stellen ersetzt").arg(places));
    // The fields show the selected item's link and target as they are now.
    TreeView1Change();
}
