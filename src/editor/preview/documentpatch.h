// The smallest replacement of nodes that turns the shown document into the parse of a new text:
// the preview sends it instead of the whole text when both texts have an outline.
#pragma once

#include "documentoutline.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

struct DocumentPatch {
    // The parent of the nodes replaced, as child positions from the html element down (empty: the
    // html element itself, which a patch names only when nothing changed).
    QList<int> path;
    // The parent's lower-case tag name and its number of child nodes before the patch.
    QString parentName;
    int childCount = 0;
    // The parent's child nodes [from, to) give way to the nodes that html gives when it is parsed
    // as the parent's content.
    int from = 0;
    int to = 0;
    QString html;

    bool changesNothing() const { return from == to && html.isEmpty(); }
};

// The patch from the document of shownText to that of nextText, or nothing when only a new document
// gives the right one: a change before the body or after it, in the html element's or the head's
// own nodes (what they load or how the text is read), or around the blanks after the body.
std::optional<DocumentPatch> documentPatch(const DocumentOutline& shown, QStringView shownText,
                                           const DocumentOutline& next, QStringView nextText);
