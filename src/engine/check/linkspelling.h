// What in a menu item's link the published menu cannot carry as it is: characters that end or
// break the HTML attribute the link is written into, or that a browser would send otherwise than
// the author means, and the link as it should be written instead. A link is judged by the rule
// generation writes links into attributes by (MendLink), so that what the check calls right is
// what generation writes.
#pragma once

#include "htmlattribute.h"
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
    Backslash,       // a "\" that a browser reads as "/" (and generation writes as "/")
    OtherCharacter,  // another byte a URL may not hold raw: `, ^, {, |, }, a second "#", "[" or "]"
                     // outside the host, a "\" that a browser does not read as "/"
};

struct LinkSpelling {
    // Each fault once, in the order it first occurs in the link.
    std::vector<LinkFault> faults;
    // The link with every fault mended as generation writes it (MendLink: blanks and control
    // characters around it removed, a backslash read as "/" where a browser reads it so, every
    // other faulty byte written as its percent escape); for a query outside ASCII the escape of
    // its UTF-8 bytes. Equal to the link when it has no fault.
    std::string corrected;
};

// link is Windows-1252; encoding is the one the menu is published in.
LinkSpelling ExamineLink(std::string_view cp1252Link, PublishedEncoding encoding);
