// What in a menu item's link the published menu cannot carry as it is: characters that end or
// break the HTML attribute the link is written into, or that a browser would send otherwise than
// the author means, and the link as it should be written instead.
#pragma once

#include "publishedencoding.h"

#include <string>
#include <string_view>
#include <vector>

enum class LinkFault {
    Quote,        // '"' ends the attribute early
    AngleBracket, // '<' or '>', which an attribute value must not hold raw
    Blank,        // a blank, inside the link or around it
    ControlCharacter,
    LonePercent,     // a '%' not followed by two hexadecimal digits
    NonAsciiInQuery, // a Windows-1252 page: a browser sends these in Windows-1252, not UTF-8
};

struct LinkSpelling {
    // Each fault once, in the order it first occurs in the link.
    std::vector<LinkFault> faults;
    // The link with every fault mended the way a browser reads the link (blanks and control
    // characters around it removed, TAB, CR and LF inside it removed) and everything else written
    // as its percent escape; for a query outside ASCII the escape of its UTF-8 bytes. Equal to
    // the link when it has no fault.
    std::string corrected;
};

// link is Windows-1252; encoding is the one the menu is published in.
LinkSpelling ExamineLink(std::string_view cp1252Link, PublishedEncoding encoding);

// The link without the blanks and control characters around it, which a browser ignores.
std::string_view TrimLinkBlanks(std::string_view cp1252Link);
