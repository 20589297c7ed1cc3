// Replacing text in the captions, links and targets of menu items: how a match is found (whole
// words or any part, letter case or not) and what a text becomes.
#pragma once

#include <QString>

struct ReplaceOptions {
    // A match stands between characters that are no letters, digits or "_" (or the text's ends).
    bool wholeWords = false;
    bool matchCase = false;
};

// text with every match of find replaced by replacement, left to right, matches not overlapping;
// count is the number of replacements. An empty find changes nothing.
QString replaceMatches(const QString& text, const QString& find, const QString& replacement,
                       const ReplaceOptions& options, int& count);
