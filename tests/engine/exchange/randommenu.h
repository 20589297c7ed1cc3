// Random menus for the import tests, and the sources each kind of site would hold them in: pages
// in the common markups, sitemaps with their pages, folders of pages, Hugo entries and OPML.
#pragma once

#include "importedmenu.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

// A caption as the test knows it (UTF-8 text) and as a page spells it (entities, spans).
struct RandomCaption {
    std::string text;
    std::string html;
};

inline RandomCaption RandomCaptionOf(std::mt19937& random, int number) {
    // Each piece: its text, and two spellings a page may use for it.
    struct Piece {
        const char* text;
        const char* html;
        const char* otherHtml;
    };
    static const Piece pieces[] = {
        {"Preise", "Preise", "<span>Preise</span>"},
        {"&", "&amp;", "&#38;"},
        {"Größe", "Gr&ouml;&szlig;e", "Größe"},
        {"Über", "&Uuml;ber", "<span><b>Ü</b>ber</span>"},
        {"Ärger", "Ärger", "&Auml;rger"},
        {"Kontakt", "Kontakt", "<span class=\"x\"><span>Kon</span>takt</span>"},
    };
    RandomCaption caption;
    const int count = 1 + static_cast<int>(random() % 3);
    for (int index = 0; index < count; ++index) {
        const Piece& piece = pieces[random() % std::size(pieces)];
        caption.text += std::string(piece.text) + " ";
        caption.html += std::string(random() % 2 == 0 ? piece.html : piece.otherHtml) + " ";
    }
    caption.text += std::to_string(number);
    caption.html += std::to_string(number);
    return caption;
}

// One item of a random menu, with the page spelling of its caption beside the text.
struct RandomItem {
    RandomCaption caption;
    std::string link;
    std::string target;
    std::vector<RandomItem> children;
};

struct RandomMenuShape {
    int maxDepth = 5;
    int maxItems = 300;
    // Whether items with children may lack a link; whether leaves may have a target.
    bool parentsWithoutLinks = true;
    bool targets = true;
};

// A menu of up to maxItems items at most maxDepth levels deep; links are unique.
inline std::vector<RandomItem> RandomMenu(unsigned seed, RandomMenuShape shape = {}) {
    std::mt19937 random(seed);
    const int total = 1 + static_cast<int>(random() % static_cast<unsigned>(shape.maxItems));
    int made = 0;
    std::vector<RandomItem> top;
    // Items go one by one under a random item of the path to the last one added, so that deep
    // branches are as likely as wide ones.
    std::vector<std::vector<RandomItem>*> path{&top};
    while (made < total) {
        const auto depth =
            1 + random() % std::min<std::size_t>(path.size(), static_cast<std::size_t>(shape.maxDepth));
        path.resize(depth);
        RandomItem item;
        item.caption = RandomCaptionOf(random, ++made);
        item.link = "page" + std::to_string(made) + ".html";
        if (shape.targets && random() % 5 == 0) {
            item.target = "_blank";
        }
        path.back()->push_back(std::move(item));
        path.push_back(&path.back()->back().children);
    }
    if (shape.parentsWithoutLinks) {
        std::function<void(std::vector<RandomItem>&)> unlink = [&](std::vector<RandomItem>& items) {
            for (RandomItem& item : items) {
                if (!item.children.empty() && random() % 3 == 0) {
                    item.link.clear();
                    item.target.clear();
                }
                unlink(item.children);
            }
        };
        unlink(top);
    }
    return top;
}

// The tree as text, one item a line with its depth, for comparisons that show the difference.
inline void DescribeInto(std::string& out, const std::vector<ImportedItem>& items, int depth) {
    for (const ImportedItem& item : items) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + item.caption + " | " + item.link +
               " | " + item.target + "\n";
        DescribeInto(out, item.children, depth + 1);
    }
}

inline std::string Described(const std::vector<ImportedItem>& items) {
    std::string out;
    DescribeInto(out, items, 0);
    return out;
}

inline std::vector<ImportedItem> AsImported(const std::vector<RandomItem>& items) {
    std::vector<ImportedItem> imported;
    for (const RandomItem& item : items) {
        imported.push_back({item.caption.text, item.link, item.target, AsImported(item.children)});
    }
    return imported;
}

inline std::string EscapedXml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// ---- pages in the common markups ----

inline std::string TargetAttribute(const RandomItem& item) {
    return item.target.empty() ? "" : " target=\"" + item.target + "\"";
}

// Plain nested lists: an item without a link is a <span>.
inline void PlainList(std::string& out, const std::vector<RandomItem>& items) {
    out += "<ul>\n";
    for (const RandomItem& item : items) {
        out += "<li>";
        if (item.link.empty()) {
            out += "<span>" + item.caption.html + "</span>";
        } else {
            out += "<a href=\"" + item.link + "\"" + TargetAttribute(item) + ">" + item.caption.html + "</a>";
        }
        if (!item.children.empty()) {
            PlainList(out, item.children);
        }
        out += "</li>\n";
    }
    out += "</ul>\n";
}

// Bootstrap 5 navbar: dropdowns whose toggle is a link ("#" when the item has no page of its own).
inline void BootstrapList(std::string& out, const std::vector<RandomItem>& items, bool top) {
    out += top ? "<ul class=\"navbar-nav me-auto mb-2 mb-lg-0\">\n" : "<ul class=\"dropdown-menu\">\n";
    for (const RandomItem& item : items) {
        const std::string href = item.link.empty() ? "#" : item.link;
        if (item.children.empty()) {
            out += top ? "<li class=\"nav-item\"><a class=\"nav-link\"" : "<li><a class=\"dropdown-item\"";
            out += " href=\"" + href + "\"" + TargetAttribute(item) + ">" + item.caption.html + "</a></li>\n";
        } else {
            out += top ? "<li class=\"nav-item dropdown\">" : "<li class=\"dropend\">";
            out += "<a class=\"nav-link dropdown-toggle\" href=\"" + href + "\"" + TargetAttribute(item) +
                   " role=\"button\" data-bs-toggle=\"dropdown\" aria-expanded=\"false\">" +
                   item.caption.html + "</a>\n";
            BootstrapList(out, item.children, false);
            out += "</li>\n";
        }
    }
    out += "</ul>\n";
}

// WordPress: ul.menu li.menu-item-has-children > a + ul.sub-menu.
inline void WordPressList(std::string& out, const std::vector<RandomItem>& items, bool top, int& id) {
    out += top ? "<ul id=\"menu-main\" class=\"menu\">" : "<ul class=\"sub-menu\">";
    for (const RandomItem& item : items) {
        const int number = ++id;
        out += "<li id=\"menu-item-" + std::to_string(number) + "\" class=\"menu-item menu-item-type-custom" +
               (item.children.empty() ? "" : " menu-item-has-children") + "\"><a href=\"" +
               (item.link.empty() ? "#" : item.link) + "\"" + TargetAttribute(item) + ">" +
               item.caption.html + "</a>";
        if (!item.children.empty()) {
            WordPressList(out, item.children, false, id);
        }
        out += "</li>";
    }
    out += "</ul>";
}

// A <details> tree: a sub-menu opens from its <summary>, which holds the item's link if it has one.
inline void DetailsTree(std::string& out, const std::vector<RandomItem>& items) {
    for (const RandomItem& item : items) {
        if (item.children.empty()) {
            out +=
                "<a href=\"" + item.link + "\"" + TargetAttribute(item) + ">" + item.caption.html + "</a>\n";
            continue;
        }
        out += "<details><summary>";
        if (item.link.empty()) {
            out += item.caption.html;
        } else {
            out += "<a href=\"" + item.link + "\"" + TargetAttribute(item) + ">" + item.caption.html + "</a>";
        }
        out += "</summary>\n";
        DetailsTree(out, item.children);
        out += "</details>\n";
    }
}

inline std::string PageAround(const std::string& navigation) {
    return "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Seite</title></head>\n"
           "<body><header><h1>Titel</h1></header>\n" +
           navigation + "<main><p>Text mit <a href=\"x.html\">einem Verweis</a>.</p></main></body></html>\n";
}

// ---- OPML ----

inline void OpmlOutlines(std::string& out, const std::vector<RandomItem>& items) {
    for (const RandomItem& item : items) {
        out += "<outline text=\"" + EscapedXml(item.caption.text) + "\"";
        if (!item.link.empty()) {
            out += " url=\"" + EscapedXml(item.link) + "\"";
        }
        if (!item.target.empty()) {
            out += " target=\"" + item.target + "\"";
        }
        if (item.children.empty()) {
            out += "/>\n";
        } else {
            out += ">\n";
            OpmlOutlines(out, item.children);
            out += "</outline>\n";
        }
    }
}
