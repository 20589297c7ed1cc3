// The outline of a document as the browser's parser builds it, the texts that have none, and the
// patches between two texts (what the preview sends in place of a whole new document).
#include "documentoutline.h"
#include "documentpatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Both literals are read as UTF-8, so the umlauts and German quotation marks in the constants
// survive. The two-argument arg() fills both places in one pass, so a percent sign in the head
// text cannot be mistaken for the place of the body. The fixed line breaks count in the paths used
// below: the one after <head> and the one after <body> each become child 0 of their element.
QString page(const char* head, const char* body) {
    return QStringLiteral(
               "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n%1</head>\r\n<body>\r\n%2</body>\r\n"
               "</html>\r\n")
        .arg(QString::fromUtf8(head), QString::fromUtf8(body));
}

// With the line break that page() puts after <head>, the head's children are blanks, meta, blanks,
// title, blanks, style, blanks. That gives the title position 3 and the style position 5 in the
// expected paths.
const char* const kHead =
    "<meta charset=\"utf-8\">\r\n<title>Menü</title>\r\n<style>\r\nbody { color: #123456; }\r\n"
    "</style>\r\n";
// The list has five children: blanks, first item, blanks, second item, blanks. The items are
// therefore at positions 1 and 3. The first item holds a link, blanks and a second link whose
// label repeats the caption, so that one renaming touches two siblings.
const char* const kBody =
    "<nav class=\"menu\">\r\n<ul>\r\n"
    "<li><a href=\"a.htm\"><span class=\"initial\">E</span>rster</a>\r\n"
    "<a class=\"toggle\" href=\"menu_child1.htm\" aria-label=\"„Erster“ öffnen\">+</a></li>\r\n"
    "<li><a href=\"b.htm\">Zweiter</a></li>\r\n"
    "</ul>\r\n</nav>\r\n";

// The node at path (child positions from the html element), or null.
const DocumentOutline::Node* nodeAtPath(const DocumentOutline& outline, std::initializer_list<int> path) {
    // Node 0 is the html element, and children holds indexes into the outline, not nodes. The
    // empty path therefore gives html itself, and {2, 1} is the second child of the third child of
    // html.
    int index = 0;
    for (int position : path) {
        const std::vector<int>& children = outline.node(index).children;
        // Only the upper end is checked, so positions must not be negative. The pointer returned
        // in the other case leads into the outline and is good only as long as that outline lives.
        if (position >= static_cast<int>(children.size())) {
            return nullptr;
        }
        index = children[static_cast<std::size_t>(position)];
    }
    return &outline.node(index);
}

// The node at path as "name/number of children", "#text" or "#comment".
std::string nodeAt(const DocumentOutline& outline, std::initializer_list<int> path) {
    // A missing node becomes the text "none", so a wrong path shows up as a failed comparison with
    // a readable message.
    const DocumentOutline::Node* found = nodeAtPath(outline, path);
    if (found == nullptr) {
        return "none";
    }
    const DocumentOutline::Node& node = *found;
    switch (node.kind) {
    case DocumentOutline::NodeKind::Element:
        // The number counts all direct children, including text nodes made of blanks only. A list
        // with two items and line breaks around them is thus "ul/5", not "ul/2".
        return node.name.toString().toStdString() + "/" + std::to_string(node.children.size());
    case DocumentOutline::NodeKind::Text:
        return "#text";
    case DocumentOutline::NodeKind::Comment:
        return "#comment";
    }
    return "?";
}

TEST(DocumentOutlineTest, FollowsTheParserThroughAMenu) {
    const QString text = page(kHead, kBody);
    const std::optional<DocumentOutline> outline = DocumentOutline::of(text);
    ASSERT_TRUE(outline);
    // Blanks before the head are dropped; those between head and body belong to the html element.
    EXPECT_EQ(nodeAt(*outline, {}), "html/3");
    // Seven children: three elements and the four runs of blanks before, between and after them.
    EXPECT_EQ(nodeAt(*outline, {0}), "head/7");
    EXPECT_EQ(nodeAt(*outline, {0, 3}), "title/1");
    EXPECT_EQ(nodeAt(*outline, {0, 4}), "#text");
    EXPECT_EQ(nodeAt(*outline, {0, 5}), "style/1");
    EXPECT_EQ(nodeAt(*outline, {1}), "#text");
    // The body: its first blanks, the nav, and the blanks before its end tag, which also hold those
    // after it.
    EXPECT_EQ(nodeAt(*outline, {2}), "body/3");
    // The path goes through the body's second child, the nav, and the nav's second child, the
    // list; child 0 is the blanks before it in both cases.
    EXPECT_EQ(nodeAt(*outline, {2, 1, 1}), "ul/5");
    EXPECT_EQ(nodeAt(*outline, {2, 1, 1, 1}), "li/3");
    // The link's two children are the span with the initial and the text "rster" that follows it.
    EXPECT_EQ(nodeAt(*outline, {2, 1, 1, 1, 0}), "a/2");
    EXPECT_EQ(nodeAt(*outline, {2, 1, 1, 1, 0, 0}), "span/1");
    // Blanks after the body's end tag go into the body's last text node. holdsTail marks that
    // node, whose text does not end where the body's source ends; the first blanks of the body are
    // ordinary.
    EXPECT_TRUE(nodeAtPath(*outline, {2, 2})->holdsTail);
    EXPECT_FALSE(nodeAtPath(*outline, {2, 0})->holdsTail);
    // Each node knows its source.
    const DocumentOutline::Node& list = *nodeAtPath(*outline, {2, 1, 1});
    // start and end form a half-open range over the whole element with both tags, and startTagEnd
    // is the position just behind the start tag. With "<ul>" the two are four characters apart.
    EXPECT_EQ(text.mid(list.start, list.end - list.start).left(4), QStringLiteral("<ul>"));
    EXPECT_TRUE(text.mid(list.start, list.end - list.start).endsWith(QStringLiteral("</ul>")));
    EXPECT_EQ(text.mid(list.start, list.startTagEnd - list.start), QStringLiteral("<ul>"));
}

TEST(DocumentOutlineTest, ABodyEndingWithAnElementGetsTheBlanksAfterItAsANodeOfItsOwn) {
    // No blanks stand before the body's end tag here, so there is no text node for the later ones
    // to join. The two line breaks after </body> and </html> make a new second child behind the
    // paragraph.
    const std::optional<DocumentOutline> outline =
        DocumentOutline::of(QStringLiteral("<html><head></head><body><p>a</p></body>\n</html>\n"));
    ASSERT_TRUE(outline);
    EXPECT_EQ(nodeAt(*outline, {1}), "body/2");
    EXPECT_EQ(nodeAt(*outline, {1, 1}), "#text");
    EXPECT_TRUE(nodeAtPath(*outline, {1, 1})->holdsTail);
    // With nothing after the paragraph there is no tail at all, and the text still has an outline.
    EXPECT_TRUE(DocumentOutline::of(QStringLiteral("<html><head></head><body><p>a</p></body></html>")));
}

TEST(DocumentOutlineTest, WhatThePlainSubsetAdmits) {
    // Comments, upper case, unquoted and odd attributes, void elements with and without a slash, a
    // "<" that starts no tag, a style in the body, details.
    for (const char* body :
         {"<!-- Menü -->\n<DIV Class=x>a</div>", "<p>a<br/>b<br>c<img src=x.png alt='a > b'></p>",
          "<span title=\"a\"data-x=1 hidden>1 < 2</span>", "<style>p > a { color: red }</style>",
          "<details open><summary>Mehr</summary><ul><li>a</li></ul></details>",
          "<ul><li><a href=x>a</a><ul><li>b</li></ul></li></ul>", "<h1><a href=x>a</a></h1><hr>"}) {
        // The image's alt text has a ">" inside quotes, which must not end the tag, and the nested
        // list stands inside an item that is still open. The body text is printed on failure to
        // tell the samples apart.
        EXPECT_TRUE(DocumentOutline::of(page("", body))) << body;
    }
}

TEST(DocumentOutlineTest, KnowsEveryElementOfTheSubsetInEitherCase) {
    for (const char* name :
         {"a",      "abbr",       "address", "article", "aside", "b",       "bdi",   "bdo",     "blockquote",
          "center", "cite",       "code",    "data",    "del",   "details", "dfn",   "div",     "dl",
          "em",     "figcaption", "figure",  "footer",  "h1",    "h2",      "h3",    "h4",      "h5",
          "h6",     "header",     "hgroup",  "i",       "ins",   "kbd",     "label", "main",    "mark",
          "menu",   "nav",        "ol",      "p",       "q",     "s",       "samp",  "section", "small",
          "span",   "strong",     "sub",     "summary", "sup",   "time",    "u",     "ul",      "var"}) {
        const QString element = QString::fromUtf8(name);
        // Tag names are matched without regard to case, so each name is tried as listed and in
        // capitals. One unknown spelling is enough to leave the whole text without an outline.
        for (const QString& spelled : {element, element.toUpper()}) {
            EXPECT_TRUE(
                DocumentOutline::of(page("", QStringLiteral("<%1>x</%1>").arg(spelled).toUtf8().constData())))
                << name;
        }
    }
    // These elements do not fit the simple pattern above: they need a certain parent, have no end
    // tag, or hold raw text instead of markup.
    for (const char* body : {"<ul><li>x</li></ul>", "<dl><dt>x</dt><dd>y</dd></dl>",
                             "a<br>b<wbr>c<hr><img src=x>", "<style>a{}</style>"}) {
        EXPECT_TRUE(DocumentOutline::of(page("", body))) << body;
    }
    // The head has its own set of elements, tried here with an empty body.
    for (const char* head : {"<meta charset=utf-8>", "<link rel=icon href=x>", "<base href=x>",
                             "<title>x</title>", "<style>a{}</style>"}) {
        EXPECT_TRUE(DocumentOutline::of(page(head, ""))) << head;
    }
    // Only ASCII letters are folded: U+017F is no "s".
    EXPECT_FALSE(DocumentOutline::of(page("", "<\u017Fpan>x</\u017Fpan>")));
    // The same letter in an end tag: the style must not end there. Its text runs on to the real
    // </style>, which the source range checked below proves.
    const QString folded = page("<style>a{}</\u017Ftyle></style>", "");
    const std::optional<DocumentOutline> outline = DocumentOutline::of(folded);
    ASSERT_TRUE(outline);
    // Position 1, because the line break that page() puts after <head> is child 0.
    const DocumentOutline::Node& style = *nodeAtPath(*outline, {0, 1});
    EXPECT_EQ(folded.mid(style.start, style.end - style.start),
              QStringLiteral("<style>a{}</\u017Ftyle></style>"));
}

TEST(DocumentOutlineTest, TextsOutsideThePlainSubsetHaveNone) {
    // Each row breaks one rule in an otherwise good page, so a row that gets an outline points to
    // the rule that was lost. In several of them the browser would build a tree other than the
    // tags suggest: "<li>a<li>b" gives two sibling items, and a div inside a paragraph closes the
    // paragraph first.
    const struct {
        const char* head;
        const char* body;
        const char* why;
    } rows[] = {
        {"<script>var a;</script>", "", "a script in the head"},
        {"", "<p>a</p><script src=\"menu.js\"></script>", "a script in the body"},
        {"", "<a href=x onclick=\"go()\">a</a>", "an event handler"},
        {"", "<ul><li>a<li>b</ul>", "an end tag the parser implies"},
        {"", "<p>a<div>b</div></p>", "a paragraph the parser closes"},
        {"", "<a href=x>a<a href=y>b</a></a>", "a link inside a link"},
        {"", "<div>a</span></div>", "an end tag that does not match"},
        {"", "<table><tr><td>a</td></tr></table>", "a table"},
        {"", "<form><input></form>", "a form"},
        {"", "<svg><rect/></svg>", "foreign content"},
        {"", "<h1>a<h2>b</h2></h1>", "a heading inside a heading"},
        {"", "<menu-item>a</menu-item>", "an unknown element"},
        {"", "<!DOCTYPE html>", "a doctype in the body"},
        {"", "<!-->", "a comment that ends at once"},
        {"Menü", "", "text in the head"},
        {"<noscript><p>a</p></noscript>", "", "noscript"},
        {"", "<div>a", "an element left open"},
        {"", "<p title=\"a>b</p>", "a tag that never ends"},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(DocumentOutline::of(page(row.head, row.body))) << row.why;
    }
    // These texts do not go through page(), because the frame itself is what differs: no html
    // element, no head, content or a comment behind the body, or a body that never ends.
    for (const char* text :
         {"<p>a</p>", "<html><body>a</body></html>", "<html><head></head><body>a</body></html><p>b</p>",
          "<html><head></head><body>a</body><!-- b --></html>", "<html><head></head><body>a"}) {
        EXPECT_FALSE(DocumentOutline::of(QString::fromUtf8(text))) << text;
    }
}

// One text to go to from the shown page, and the patch expected for it. The patch replaces the
// children from (included) to to (excluded) of the element at path by html. Equal values of from
// and to remove nothing, so html is then inserted at that position.
struct PatchCase {
    const char* name;
    QString next;
    // Empty: no patch.
    QList<int> path;
    int from = 0;
    int to = 0;
    const char* html = "";
};

TEST(DocumentPatchTest, ReplacesOnlyTheNodesThatChanged) {
    const QString shown = page(kHead, kBody);
    // Works on a copy, so each row starts from the same shown page. The check that the old text
    // occurs keeps a misspelt row from passing as an unchanged page. All occurrences are replaced,
    // so the text searched for must be unique where one change is meant.
    const auto replaced = [&](const char* before, const char* after) {
        QString text = shown;
        const QString from = QString::fromUtf8(before);
        EXPECT_TRUE(text.contains(from)) << before;
        return text.replace(from, QString::fromUtf8(after));
    };
    // The patch belongs to the deepest element that holds all changes. One changed caption gives
    // the link as parent and its text as child 0. When both links of an item change, the item is
    // the parent and children 0 to 3 are sent again, with the unchanged blanks between them. For
    // the new item all five old children match from the front, so the insertion is at 5. For the
    // removed one the first three match, and 3 to 5 go.
    const PatchCase rows[] = {
        {"a caption inside a link", replaced("Zweiter", "Dritter"), {2, 1, 1, 3, 0}, 0, 1, "Dritter"},
        {"a caption and the label beside it",
         replaced("<span class=\"initial\">E</span>rster</a>\r\n<a class=\"toggle\" href=\"menu_child1.htm\" "
                  "aria-label=\"„Erster“",
                  "<span class=\"initial\">A</span>nfang</a>\r\n<a class=\"toggle\" href=\"menu_child1.htm\" "
                  "aria-label=\"„Anfang“"),
         {2, 1, 1, 1},
         0,
         3,
         "<a href=\"a.htm\"><span class=\"initial\">A</span>nfang</a>\r\n<a class=\"toggle\" "
         "href=\"menu_child1.htm\" aria-label=\"„Anfang“ öffnen\">+</a>"},
        {"a new item",
         replaced("</li>\r\n</ul>", "</li>\r\n<li><a href=\"c.htm\">Neu</a></li>\r\n</ul>"),
         {2, 1, 1},
         5,
         5,
         "<li><a href=\"c.htm\">Neu</a></li>\r\n"},
        {"an item removed", replaced("<li><a href=\"b.htm\">Zweiter</a></li>\r\n", ""), {2, 1, 1}, 3, 5, ""},
        {"a colour in the head's style",
         replaced("#123456", "#654321"),
         {0, 5},
         0,
         1,
         "\r\nbody { color: #654321; }\r\n"},
        {"the title", replaced("<title>Menü</title>", "<title>Start</title>"), {0, 3}, 0, 1, "Start"},
        {"nothing", shown, {}, 3, 3, ""},
    };
    const std::optional<DocumentOutline> shownOutline = DocumentOutline::of(shown);
    ASSERT_TRUE(shownOutline);
    for (const PatchCase& row : rows) {
        const std::optional<DocumentOutline> nextOutline = DocumentOutline::of(row.next);
        ASSERT_TRUE(nextOutline) << row.name;
        const std::optional<DocumentPatch> patch =
            documentPatch(*shownOutline, shown, *nextOutline, row.next);
        // Equal texts also give a patch: an empty range behind the three children of html. No
        // patch at all would mean that a whole new document is needed.
        ASSERT_TRUE(patch) << row.name;
        EXPECT_EQ(patch->path, row.path) << row.name;
        EXPECT_EQ(patch->from, row.from) << row.name;
        EXPECT_EQ(patch->to, row.to) << row.name;
        EXPECT_EQ(patch->html, QString::fromUtf8(row.html)) << row.name;
    }
    // The parent as the browser can check it: its name and its number of nodes before the patch.
    const std::optional<DocumentOutline> nextOutline = DocumentOutline::of(rows[2].next);
    const std::optional<DocumentPatch> patch =
        documentPatch(*shownOutline, shown, *nextOutline, rows[2].next);
    EXPECT_EQ(patch->parentName, QStringLiteral("ul"));
    // The count is that of the list before the insertion, five; the new list has seven children.
    EXPECT_EQ(patch->childCount, 5);
    EXPECT_FALSE(patch->changesNothing());
    EXPECT_TRUE(documentPatch(*shownOutline, shown, *shownOutline, shown)->changesNothing());
}

TEST(DocumentPatchTest, AChangeOutsideTheBodyAndTheHeadsTextsNeedsANewDocument) {
    const QString shown = page(kHead, kBody);
    // replace() changes the string it is called on, hence the copy of the shown page.
    const auto replaced = [&](const char* before, const char* after) {
        return QString(shown).replace(QString::fromUtf8(before), QString::fromUtf8(after));
    };
    // Changes that cannot be made by replacing nodes inside the body or the text of a title or
    // style. Colour and caption at once also belong here: each alone has a patch, but their only
    // common parent is the html element. The last two rows change the text node that also holds
    // the blanks after the body.
    const struct {
        const char* name;
        QString next;
    } rows[] = {
        {"the charset", replaced("utf-8", "windows-1252")},
        {"a style sheet more", replaced("</head>", "<link rel=\"stylesheet\" href=\"m.css\">\r\n</head>")},
        {"the body's attributes", replaced("<body>", "<body class=\"x\">")},
        {"the html element's attributes", replaced("lang=\"de\"", "lang=\"en\"")},
        {"the doctype", replaced("<!DOCTYPE html>", "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">")},
        {"head and body at once",
         replaced("#123456", "#654321").replace(QStringLiteral("Zweiter"), QStringLiteral("Z"))},
        {"the blanks before the body's end tag", replaced("</nav>\r\n</body>", "</nav>\r\n\r\n</body>")},
        {"the blanks after it", replaced("</body>\r\n", "</body>\r\n\r\n")},
    };
    const std::optional<DocumentOutline> shownOutline = DocumentOutline::of(shown);
    ASSERT_TRUE(shownOutline);
    for (const auto& row : rows) {
        const std::optional<DocumentOutline> nextOutline = DocumentOutline::of(row.next);
        // The new text must have an outline of its own, or a missing patch would say nothing about
        // documentPatch.
        ASSERT_TRUE(nextOutline) << row.name;
        EXPECT_FALSE(documentPatch(*shownOutline, shown, *nextOutline, row.next)) << row.name;
    }
}

} // namespace
