// Reading the menu of an HTML page. Items are <li> (caption from its first link, <summary> or
// <button>, else its own text; sub-menu from the lists inside it), <details> (caption from its
// <summary>) and bare links; wrappers between them (div, span) are looked through, so that plain
// nested lists, Bootstrap dropdowns, WordPress menus and <details> trees read alike.
#include "htmlmenureader.h"

#include "htmlpage.h"
#include "relativelink.h"

#include <algorithm>

namespace {

// Markup nests deeper than its menu (wrappers around each list); past this many elements below
// the menu's root no project could hold the menu, and the walk stays well within the stack.
constexpr int kMaxMarkupDepth = 8 * kMaxImportDepth;

// An href that leads nowhere: the toggle of a dropdown, a script.
bool isNoLink(std::string_view href) {
    return href.empty() || href == "#" || href.rfind("javascript:", 0) == 0;
}

struct ReadItem {
    ImportedItem item;
    // The screen-reader-only part of the caption's text.
    std::string hidden;
};

class MenuReader {
public:
    MenuReader(const std::string& sourceName, const std::string& pageInSite)
        : m_sourceName(sourceName)
        , m_pageInSite(pageInSite) {}

    std::vector<ImportedItem> itemsOf(const GumboNode* container, std::vector<int>& place, int markupDepth) {
        std::vector<ReadItem> read;
        collect(container, place, markupDepth, read);
        std::vector<ImportedItem> items;
        items.reserve(read.size());
        for (ReadItem& entry : read) {
            items.push_back(std::move(entry.item));
        }
        return items;
    }

private:
    void checkDepth(const std::vector<int>& place, int markupDepth) const {
        if (static_cast<int>(place.size()) > kMaxImportDepth || markupDepth > kMaxMarkupDepth) {
            throw ImportError(Message(MessageId::ImportTooDeep,
                                      {m_sourceName, std::to_string(kMaxImportDepth), ItemPlace(place)}));
        }
    }

    // The items of the container's children, in order, appended to read.
    void collect(const GumboNode* container, std::vector<int>& place, int markupDepth,
                 std::vector<ReadItem>& read) {
        checkDepth(place, markupDepth);
        for (const GumboNode* child : ChildElements(container)) {
            if (IsScreenReaderOnly(child)) {
                continue;
            }
            const GumboTag tag = child->v.element.tag;
            if (tag == GUMBO_TAG_LI || tag == GUMBO_TAG_DETAILS) {
                place.push_back(static_cast<int>(read.size()));
                ReadItem entry = tag == GUMBO_TAG_LI ? listItem(child, place, markupDepth + 1)
                                                     : details(child, place, markupDepth + 1);
                place.pop_back();
                if (!entry.item.caption.empty() || !entry.item.link.empty() || !entry.item.children.empty()) {
                    read.push_back(std::move(entry));
                }
            } else if (tag == GUMBO_TAG_A) {
                ReadItem entry;
                captionFrom(child, entry);
                if (!entry.item.caption.empty() || !entry.item.link.empty()) {
                    read.push_back(std::move(entry));
                }
            } else if (tag != GUMBO_TAG_SUMMARY && tag != GUMBO_TAG_BUTTON) {
                collect(child, place, markupDepth + 1, read);
            }
        }
    }

    void captionFrom(const GumboNode* element, ReadItem& entry) {
        entry.item.caption = VisibleText(element, &entry.hidden, true);
        const GumboNode* link =
            IsElement(element, GUMBO_TAG_A) ? element : FirstElement(element, GUMBO_TAG_A);
        if (link != nullptr && !isNoLink(AttributeOf(link, "href"))) {
            entry.item.link = linkFor(AttributeOf(link, "href"));
            entry.item.target = std::string(AttributeOf(link, "target"));
        }
    }

    std::string linkFor(std::string_view href) const {
        if (m_pageInSite.empty() || href.size() < 2 || href[0] != '/' || href[1] == '/') {
            return std::string(href);
        }
        return RelativeLink(m_pageInSite, href.substr(1), PathStyle::Posix);
    }

    // Visits the elements of the item's own content in document order; visit says whether to
    // look inside the element it is given (false: its content is not the item's own).
    template <typename Visit>
    static void walkContent(const GumboNode* item, Visit visit) {
        const std::vector<const GumboNode*> top = ChildElements(item);
        std::vector<const GumboNode*> pending(top.rbegin(), top.rend());
        while (!pending.empty()) {
            const GumboNode* node = pending.back();
            pending.pop_back();
            if (visit(node)) {
                const std::vector<const GumboNode*> children = ChildElements(node);
                pending.insert(pending.end(), children.rbegin(), children.rend());
            }
        }
    }

    // The first element of the item's own content (outside its sub-menus) that holds its caption.
    static const GumboNode* captionElement(const GumboNode* item) {
        const GumboNode* found = nullptr;
        walkContent(item, [&](const GumboNode* node) {
            if (found != nullptr || IsList(node) || IsScreenReaderOnly(node)) {
                return false;
            }
            const GumboTag tag = node->v.element.tag;
            if (tag == GUMBO_TAG_A || tag == GUMBO_TAG_SUMMARY || tag == GUMBO_TAG_BUTTON) {
                found = node;
                return false;
            }
            return true;
        });
        return found;
    }

    // The lists of the item's sub-menu: those inside it that lie in no other list inside it.
    static std::vector<const GumboNode*> subMenuLists(const GumboNode* item) {
        std::vector<const GumboNode*> lists;
        walkContent(item, [&](const GumboNode* node) {
            if (IsList(node)) {
                lists.push_back(node);
                return false;
            }
            return true;
        });
        return lists;
    }

    ReadItem listItem(const GumboNode* li, std::vector<int>& place, int markupDepth) {
        ReadItem entry;
        if (const GumboNode* caption = captionElement(li)) {
            captionFrom(caption, entry);
        } else {
            entry.item.caption = VisibleText(li, &entry.hidden, true);
        }
        std::vector<ReadItem> children;
        for (const GumboNode* list : subMenuLists(li)) {
            collect(list, place, markupDepth + 1, children);
        }
        adoptOverview(entry, children);
        return entry;
    }

    ReadItem details(const GumboNode* element, std::vector<int>& place, int markupDepth) {
        ReadItem entry;
        std::vector<ReadItem> children;
        for (const GumboNode* child : ChildElements(element)) {
            if (IsElement(child, GUMBO_TAG_SUMMARY)) {
                captionFrom(child, entry);
            }
        }
        collect(element, place, markupDepth, children);
        adoptOverview(entry, children);
        return entry;
    }

    // A sub-menu whose first entry is the parent's own page, named for screen readers by the
    // parent's caption ("Übersicht<span class=hidden-text>: Produkte</span>"), gives that link back
    // to its parent, which the markup could not make a link itself (a <summary>, a toggle).
    static void adoptOverview(ReadItem& entry, std::vector<ReadItem>& children) {
        if (entry.item.link.empty() && !children.empty()) {
            ReadItem& first = children.front();
            std::string_view hidden = first.hidden;
            while (!hidden.empty() && (hidden.front() == ':' || hidden.front() == ' ')) {
                hidden.remove_prefix(1);
            }
            if (!first.item.link.empty() && first.item.children.empty() && !hidden.empty() &&
                hidden == entry.item.caption) {
                entry.item.link = std::move(first.item.link);
                entry.item.target = std::move(first.item.target);
                children.erase(children.begin());
            }
        }
        entry.item.children.reserve(children.size());
        for (ReadItem& child : children) {
            entry.item.children.push_back(std::move(child.item));
        }
    }

    const std::string& m_sourceName;
    const std::string& m_pageInSite;
};

// The lists inside node that lie in no other list, in document order.
std::vector<const GumboNode*> outermostLists(const GumboNode* node) {
    std::vector<const GumboNode*> lists;
    std::vector<const GumboNode*> pending{node};
    while (!pending.empty()) {
        const GumboNode* current = pending.back();
        pending.pop_back();
        if (current != node && IsList(current)) {
            lists.push_back(current);
            continue;
        }
        const std::vector<const GumboNode*> children = ChildElements(current);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return lists;
}

std::size_t countLinks(const GumboNode* node) {
    std::size_t links = 0;
    std::vector<const GumboNode*> pending{node};
    while (!pending.empty()) {
        const GumboNode* current = pending.back();
        pending.pop_back();
        if (IsElement(current, GUMBO_TAG_A)) {
            ++links;
        }
        const std::vector<const GumboNode*> children = ChildElements(current);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return links;
}

// A list or <nav> without its end tag, which both need: the page was cut off inside its menu (or
// its menu is broken), and what the parser made of the rest would be a menu cut short.
void refuseCutOff(const GumboNode* element, const std::string& sourceName) {
    std::vector<const GumboNode*> pending{element};
    while (!pending.empty()) {
        const GumboNode* current = pending.back();
        pending.pop_back();
        if (IsList(current) || IsElement(current, GUMBO_TAG_NAV)) {
            const GumboElement& data = current->v.element;
            if (data.original_end_tag.length == 0) {
                throw ImportError(Message(MessageId::ImportPageEndsInMenu,
                                          {sourceName, gumbo_normalized_tagname(data.tag)}));
            }
        }
        const std::vector<const GumboNode*> children = ChildElements(current);
        pending.insert(pending.end(), children.begin(), children.end());
    }
}

} // namespace

ImportedMenu ReadHtmlMenu(std::string_view bytes, const std::string& sourceName,
                          const std::string& pageInSite) {
    const HtmlPage page(bytes, sourceName);
    MenuReader reader(sourceName, pageInSite);
    std::vector<int> place;
    ImportedMenu menu;
    if (const GumboNode* nav = FirstElement(page.Document(), GUMBO_TAG_NAV)) {
        refuseCutOff(nav, sourceName);
        const std::vector<const GumboNode*> lists = outermostLists(nav);
        if (lists.empty()) {
            menu.items = reader.itemsOf(nav, place, 0);
        }
        for (const GumboNode* list : lists) {
            std::vector<ImportedItem> items = reader.itemsOf(list, place, 0);
            std::move(items.begin(), items.end(), std::back_inserter(menu.items));
        }
    } else {
        const GumboNode* largest = nullptr;
        std::size_t mostLinks = 0;
        for (const GumboNode* list : outermostLists(page.Document())) {
            const std::size_t links = countLinks(list);
            if (links > mostLinks) {
                largest = list;
                mostLinks = links;
            }
        }
        if (largest != nullptr) {
            refuseCutOff(largest, sourceName);
            menu.items = reader.itemsOf(largest, place, 0);
        }
    }
    if (menu.items.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {sourceName}));
    }
    return menu;
}
